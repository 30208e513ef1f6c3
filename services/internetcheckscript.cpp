/*
 * Compares the device's reachability with the flag kept in the ad controller and acts only when
 * the two differ, so a repeated check in an unchanged state does nothing.
 */
#include "services/internetcheckscript.h"

#include "engine/core/scene.h"
#include "platform/device_services.h"
#include "services/google_admob_controller.h"

namespace tb {

bool networkReachable(const Scene& scene) {
    const DeviceServices* device = scene.services().device;
    return device && device->reachable();
}

void internetcheckscript::start() {
    GoogleAdMobController* ads = GoogleAdMobController::Instance;
    if (!ads) return;
    const bool reachable = networkReachable(scene());
    if (reachable && !ads->IsInternetAvailable) {
        ads->IsInternetAvailable = true;
        ads->ShowBannerAd();
        // Loading destroys the ad already in its slot, so only ads that are not ready are
        // requested.
        if (!ads->rewardbool) ads->RequestAndLoadRewardedAd();
        if (!ads->nativebool) ads->LoadAd();
    } else if (!reachable && ads->IsInternetAvailable) {
        ads->IsInternetAvailable = false;
    }
}

}  // namespace tb
