#pragma once
// Re-tests connectivity each time one starts (placed in the app's scene and
// wherever a later check is wanted): when the network has come back it sets
// the ad controller's IsInternetAvailable, shows the banner and reloads the
// general video and the native ad that are not loaded; when the network has
// gone it clears the flag. The game-lock video is not reloaded here.
#include "engine/core/behaviour.h"

namespace tb {

class Scene;

// The device's reachability; false without device services.
bool networkReachable(const Scene& scene);

class internetcheckscript : public Behaviour {
public:
    void start() override;
};

}  // namespace tb
