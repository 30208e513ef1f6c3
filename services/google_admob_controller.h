#pragma once
// The ad controller: keeps two rewarded videos loaded (one for the hub's game
// locks, one for everything else: the random-game video and the 3D matching
// continue) and a native overlay ad that stands in when a video is not
// loaded, routes a granted reward to whoever asked for it, shows the banner
// and holds the app's connectivity flag. One per app run (`Instance`); a
// second one destroys its own object.
//
// Connectivity is read from the device when the controller first runs and
// changed afterwards only by internetcheckscript. Ads are loaded once the
// consent flow calls calladfromconsent().
//
// Pending rewards: the 3D matching game raises its static
// `is3dmatchingreward` and the hub its static `israndomclick` before asking
// for the general video; they are reached by class name, so the controller
// depends on neither. When that video ends without a reward, fails to show
// or nothing can be shown, the raised flag is lowered, so that a later
// unlock reward is not taken for it.
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "services/ads/ad_sdk.h"

namespace tb {

class SceneObject;

class GoogleAdMobController : public Behaviour {
public:
    static GoogleAdMobController* Instance;
    static constexpr float kCountdownFirstWait = 0.5f;  // seconds "5" shows before the one-second steps
    static constexpr int kCountdownFrom = 5;

    // In declaration order of the ad layer's rules.
    std::shared_ptr<BannerView> bannerView;  // kept after destroy: a banner exists from the first one on
    std::shared_ptr<RewardedAd> rewardedAd;         // the general video
    std::shared_ptr<RewardedAd> rewardedAd_random;  // the game-lock video
    NativeAdOptions Option{MediaAspectRatio::Portrait, AdChoicesPlacement::TopRight};
    NativeTemplateStyle Style{"medium"};
    std::shared_ptr<NativeOverlayAd> nativeOverlayAd;
    std::string BannerId = "toybox-banner-main";
    std::string RewardedId = "toybox-rewarded-general";
    std::string RewardedId_gameunlock = "toybox-rewarded-gameunlock";
    std::string NativeId = "toybox-native-overlay";
    Handle<SceneObject> nativeclosepanel;   // full-screen panel behind the native ad
    Handle<SceneObject> nativeclosebutton;  // bound to HideAd()
    Handle<SceneObject> nativeclosetext;    // the countdown; its first child holds the label
    bool IsInternetAvailable = true;
    bool rewardbool = false;         // the general video is loaded and not yet closed
    bool rewardbool_random = false;  // the same for the game-lock video
    bool nativebool = false;         // the native ad is loaded and not yet closed
    bool nativereward = false;       // closing the native ad grants a reward (set once, kept for the run)
    // The test device the ad requests name (32 hexadecimal digits).
    std::string testDeviceId = "5A3C0F9E27B84D16A9E0C4F1B7D2368E";

    static void reflect(Reflection<GoogleAdMobController>& r);

    void awake() override;
    void start() override;
    void onDestroy() override;

    // The general video (random game, continues); the native ad when none is loaded.
    void ShowRewardedVideoAd();
    // The video that unlocks a locked game; the native ad when none is loaded.
    void ShowGameLocksRewardedVideoAd();
    // Pays the reward of whichever request is pending now (the 3D matching
    // continue, the random game, else a game unlock). The videos and the
    // native ad do not use it: they pay the request that started them.
    void GiveRewardHere();
    void RenderAd();
    void HideAd();
    void ShowBannerAd();
    void HideBannerAd();
    void againShowBanner();
    void bannershow();
    void RequestAndLoadRewardedAd();
    void RequestAndLoadGameLocksRewardedAd();
    void LoadAd();
    // Consent is settled: load the three ads.
    void calladfromconsent();

private:
    // Loads the general video (true) or the game-lock video into its slot.
    void loadVideo(bool general);
    bool& videoLoaded(bool general) { return general ? rewardbool : rewardbool_random; }
    // Shows the native ad with its countdown; false when none is loaded.
    bool renderNative();
    Routine nativeCountdown();
    void setCountdownLabel(int seconds);
    // The general video's pending flags, lowered when it grants nothing.
    void clearPendingRewards();

    // What a showing's reward pays for, taken when it starts: a later
    // request (even a refused one) cannot redirect a video already playing.
    enum class RewardTarget { Continue3dMatching, RandomGame, GameUnlock, Nothing };
    RewardTarget pendingTarget() const;
    void giveReward(RewardTarget target);
    // Tells the player, with a toast, that a game they asked to unlock stays
    // locked, and why.
    void toastUnlockMissed(const char* why);

    RoutineHandle countdown_;
    bool generalRewardEarned_ = false;
    bool unlockRewardEarned_ = false;
    RewardTarget nativeTarget_ = RewardTarget::GameUnlock;
};

}  // namespace tb
