#pragma once
// The objects of the online services in the app's scene: the ad controller,
// the consent flow and the remote configuration start-up.
namespace tb {

class Scene;

void buildServicesObjects(Scene& scene);

}  // namespace tb
