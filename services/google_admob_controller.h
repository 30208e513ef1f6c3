#pragma once
// The ad controller the hub and the games ask for rewarded videos. This first
// version knows whether the device is online and answers every video
// request with no video: nothing is shown and no reward is granted. The
// requests are counted so that callers can be checked.
#include "engine/core/behaviour.h"

namespace tb {

class GoogleAdMobController : public Behaviour {
public:
    // The controller, set when it is created.
    static GoogleAdMobController* Instance;

    bool IsInternetAvailable = true;  // the device's reachability, refreshed every frame
    int rewardedVideoRequests = 0;    // ShowRewardedVideoAd calls
    int gameLockVideoRequests = 0;    // ShowGameLocksRewardedVideoAd calls

    static void reflect(Reflection<GoogleAdMobController>& r);

    void awake() override;
    void update() override;
    void onDestroy() override;

    // The general video (random game, continues).
    void ShowRewardedVideoAd();
    // The video that unlocks a locked game.
    void ShowGameLocksRewardedVideoAd();

private:
    void readReachability();
};

}  // namespace tb
