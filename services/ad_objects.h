#pragma once
// The ad layer's objects in the app's scene: the ad controller with the
// panel behind the native ad (its close button and countdown), the consent
// flow and a connectivity check.
namespace tb {

class Scene;

void buildAdObjects(Scene& scene);

}  // namespace tb
