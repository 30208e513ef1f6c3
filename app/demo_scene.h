#pragma once
// The small scene the app opens until the game hub exists: a spinner that
// counts taps and tints the background under the finger.
namespace tb {

class Scene;

void buildDemoScene(Scene& scene);

}  // namespace tb
