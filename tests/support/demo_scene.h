#pragma once
// The scene the app opens until the game hub exists, and a fixture for
// tests of the whole engine: a lit spinning cube on a table, shapes that
// fall and collide, a particle burst with a pop, and a panel with buttons,
// a title and a scroll view.
namespace tb {

class Scene;

void buildDemoScene(Scene& scene);

}  // namespace tb
