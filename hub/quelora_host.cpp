// The hub as the games' host.
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "hub/menu_links.h"
#include "hub/quelora_manager.h"
#include "hub/show_toast.h"
#include "platform/analytics_log.h"
#include "services/google_admob_controller.h"

namespace tb {

void QueloraManager::showControlBar(bool shown) { setActive(ControlPanel, shown); }

void QueloraManager::toast(const std::string& text) { ShowToast::showToastMessage(text); }

std::string QueloraManager::storeLink() const { return menu_links::storePage(); }

// The analytics sink is optional; without one the event is dropped silently.
void QueloraManager::logEvent(const std::string& name) {
    if (AnalyticsSink* analytics = scene().services().analytics) analytics->logEvent(name);
}

// True means only that the video was asked for, not that it was shown or watched. Without an ad
// controller the answer is false with no toast; offline, the player is told why.
bool QueloraManager::showRewardedVideo() {
    GoogleAdMobController* ads = GoogleAdMobController::Instance;
    if (!ads) return false;
    if (!ads->IsInternetAvailable) {
        toast("Please connect to the internet.");
        return false;
    }
    ads->ShowRewardedVideoAd();
    return true;
}

}  // namespace tb
