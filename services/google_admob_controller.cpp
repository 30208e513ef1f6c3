#include "services/google_admob_controller.h"

#include "engine/core/scene.h"
#include "platform/device_services.h"

namespace tb {

GoogleAdMobController* GoogleAdMobController::Instance = nullptr;

void GoogleAdMobController::reflect(Reflection<GoogleAdMobController>& r) {
    r.field("IsInternetAvailable", &GoogleAdMobController::IsInternetAvailable);
    r.field("rewardedVideoRequests", &GoogleAdMobController::rewardedVideoRequests);
    r.field("gameLockVideoRequests", &GoogleAdMobController::gameLockVideoRequests);
    r.method("ShowRewardedVideoAd", &GoogleAdMobController::ShowRewardedVideoAd);
    r.method("ShowGameLocksRewardedVideoAd", &GoogleAdMobController::ShowGameLocksRewardedVideoAd);
}

void GoogleAdMobController::awake() {
    Instance = this;
    readReachability();
}

void GoogleAdMobController::update() { readReachability(); }

void GoogleAdMobController::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GoogleAdMobController::readReachability() {
    if (const DeviceServices* device = scene().services().device) IsInternetAvailable = device->reachable();
}

void GoogleAdMobController::ShowRewardedVideoAd() { ++rewardedVideoRequests; }

void GoogleAdMobController::ShowGameLocksRewardedVideoAd() { ++gameLockVideoRequests; }

}  // namespace tb
