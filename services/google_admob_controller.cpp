/*
 * Plays rewarded videos, a native ad and a banner, and pays each reward to the game or hub that
 * asked for it. Both video slots go round in a cycle: loadVideo fills the slot, a Show method
 * plays the ad, and the closing callback lowers the loaded flag and loads the next one. With an
 * empty slot the Show method turns to renderNative, and HideAd settles nativeTarget_ when the
 * panel is closed. Ad callbacks that touch the controller hold a Handle and test it first, because
 * they can arrive after it is gone. The hub and the 3D game are reached by text names, which must
 * match theirs.
 */
#include "services/google_admob_controller.h"

#include "engine/core/handle_codec.h"
#include "engine/core/late_binding.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "platform/device_services.h"
#include "platform/log.h"
#include "services/internetcheckscript.h"

namespace tb {
namespace {

// A load can end with neither an error nor an ad; the message then reads, for example, "Native ad
// failed to load: no ad".
void logLoadFailure(const char* what, const std::optional<SdkError>& error) {
    logInfo(std::string(what) + " failed to load: " + (error ? error->message : std::string("no ad")));
}

// The first text is for an unlock where nothing could be shown, the second for an ad that was
// shown but ended without the unlock.
constexpr const char* kNoVideoToast = "No video is ready right now. Please try again in a moment.";
constexpr const char* kStillLockedToast = "The game is still locked: watch the video to the end to unlock it.";

}  // namespace

GoogleAdMobController* GoogleAdMobController::Instance = nullptr;

void GoogleAdMobController::reflect(Reflection<GoogleAdMobController>& r) {
    using G = GoogleAdMobController;
    r.field("BannerId", &G::BannerId);
    r.field("RewardedId", &G::RewardedId);
    r.field("RewardedId_gameunlock", &G::RewardedId_gameunlock);
    r.field("NativeId", &G::NativeId);
    r.field("nativeclosepanel", &G::nativeclosepanel);
    r.field("nativeclosebutton", &G::nativeclosebutton);
    r.field("nativeclosetext", &G::nativeclosetext);
    r.field("IsInternetAvailable", &G::IsInternetAvailable);
    r.field("rewardbool", &G::rewardbool);
    r.field("rewardbool_random", &G::rewardbool_random);
    r.field("nativebool", &G::nativebool);
    r.field("nativereward", &G::nativereward);
    r.field("testDeviceId", &G::testDeviceId);
    r.method("ShowRewardedVideoAd", &G::ShowRewardedVideoAd);
    r.method("ShowGameLocksRewardedVideoAd", &G::ShowGameLocksRewardedVideoAd);
    r.method("GiveRewardHere", &G::GiveRewardHere);
    r.method("RenderAd", &G::RenderAd);
    r.method("HideAd", &G::HideAd);
    r.method("ShowBannerAd", &G::ShowBannerAd);
    r.method("HideBannerAd", &G::HideBannerAd);
    r.method("againShowBanner", &G::againShowBanner);
    r.method("bannershow", &G::bannershow);
    r.method("RequestAndLoadRewardedAd", &G::RequestAndLoadRewardedAd);
    r.method("RequestAndLoadGameLocksRewardedAd", &G::RequestAndLoadGameLocksRewardedAd);
    r.method("LoadAd", &G::LoadAd);
    r.method("calladfromconsent", &G::calladfromconsent);
}

// The first controller to wake keeps Instance. A later one destroys its whole scene object, not
// just this component, and leaves Instance alone.
void GoogleAdMobController::awake() {
    if (Instance && Instance != this) {
        scene().destroy(object());
        return;
    }
    Instance = this;
}

void GoogleAdMobController::start() {
    if (Instance != this) return;  // a duplicate on its way out
    IsInternetAvailable = networkReachable(scene());
    rewardbool = false;
    rewardbool_random = false;
    nativebool = false;

    AdSdk& sdk = adSdk(scene());
    sdk.initialize([](const InitializationStatus& status) {
        for (const auto& [adapter, state] : status)
            logInfo("Adapter: " + adapter + (state == AdapterState::Ready ? " is initialized." : " not ready."));
    });
    sdk.setRequestConfiguration(RequestConfiguration{{testDeviceId}});
    sdk.initialize([](const InitializationStatus&) {});
}

void GoogleAdMobController::onDestroy() {
    // Only the owner clears the pointer, so the destruction of a duplicate does not take Instance
    // away from the controller in use.
    if (Instance == this) Instance = nullptr;
}

// ---- loads -------------------------------------------------------------------

void GoogleAdMobController::calladfromconsent() {
    RequestAndLoadGameLocksRewardedAd();
    RequestAndLoadRewardedAd();
    LoadAd();
}

void GoogleAdMobController::RequestAndLoadRewardedAd() { loadVideo(true); }

void GoogleAdMobController::RequestAndLoadGameLocksRewardedAd() { loadVideo(false); }

// Both videos share this code; `general` picks the slot, the ad id, the loaded flag and what
// happens on closing. The slot is emptied before the request, so while a load is running, or after
// it has failed, the Show methods find no video and fall back to the native ad.
void GoogleAdMobController::loadVideo(bool general) {
    std::shared_ptr<RewardedAd>& slot = general ? rewardedAd : rewardedAd_random;
    if (slot) slot->destroy();
    slot.reset();
    Handle<GoogleAdMobController> self(this);
    auto loaded = [self, general](std::shared_ptr<RewardedAd> ad, std::optional<SdkError> error) {
        if (!self) return;
        if (error || !ad) return logLoadFailure(general ? "Rewarded ad" : "Game-lock rewarded ad", error);
        (general ? self->rewardedAd : self->rewardedAd_random) = ad;
        // videoLoaded returns a reference, so this assignment writes rewardbool or
        // rewardbool_random directly.
        self->videoLoaded(general) = true;
        ad->events.onClosed = [self, general] {
            if (!self) return;
            // The earned flags are lowered when a showing starts and raised by its reward
            // callback, so a flag still down here means that the video was closed without a
            // reward.
            if (general && !self->generalRewardEarned_) self->clearPendingRewards();
            if (!general && !self->unlockRewardEarned_) self->toastUnlockMissed(kStillLockedToast);
            self->videoLoaded(general) = false;
            self->loadVideo(general);
            self->againShowBanner();
        };
        // A general video that failed stays for the next request to try again.
        ad->events.onFailedToShow = [self, general](const SdkError&) {
            if (!self) return;
            self->videoLoaded(general) = false;
            if (general) {
                self->clearPendingRewards();
            } else {
                // The player is told that nothing could be played, and a fresh game-lock video is
                // requested at once for the next attempt.
                self->toastUnlockMissed(kNoVideoToast);
                self->loadVideo(false);
            }
        };
    };
    adSdk(scene()).loadRewarded(general ? RewardedId : RewardedId_gameunlock, AdRequest{}, std::move(loaded));
}

void GoogleAdMobController::LoadAd() {
    if (nativeOverlayAd) nativeOverlayAd->destroy();
    nativeOverlayAd.reset();
    Handle<GoogleAdMobController> self(this);
    adSdk(scene()).loadNativeOverlay(NativeId, AdRequest{}, Option,
                                     [self](std::shared_ptr<NativeOverlayAd> ad, std::optional<SdkError> error) {
        if (!self) return;
        if (error || !ad) return logLoadFailure("Native ad", error);
        self->nativeOverlayAd = ad;
        self->nativebool = true;
        ad->events.onClosed = [self] {
            if (self) self->nativebool = false;
        };
    });
}

// ---- shows -------------------------------------------------------------------

void GoogleAdMobController::ShowRewardedVideoAd() {
    // The general video pays a continue or a random game, never an unlock.
    RewardTarget target = pendingTarget();
    // pendingTarget answers GameUnlock when neither flag is raised. Here that becomes Nothing, so
    // a general video started without a pending request cannot unlock a game.
    if (target == RewardTarget::GameUnlock) target = RewardTarget::Nothing;
    if (rewardedAd) {
        // Lowered before the showing, so that the closing callback does not read the result of an
        // earlier video.
        generalRewardEarned_ = false;
        Handle<GoogleAdMobController> self(this);
        rewardedAd->show([self, target](const Reward&) {
            if (!self) return;
            self->generalRewardEarned_ = true;
            self->giveReward(target);
        });
        return;
    }
    // No video is loaded, so the native ad stands in. It has no reward callback here: the target
    // is stored and HideAd pays it. If there is no native ad either, the raised flags are
    // withdrawn.
    nativereward = true;
    nativeTarget_ = target;
    if (!renderNative()) clearPendingRewards();
}

void GoogleAdMobController::ShowGameLocksRewardedVideoAd() {
    if (rewardedAd_random) {
        unlockRewardEarned_ = false;
        Handle<GoogleAdMobController> self(this);
        rewardedAd_random->show([self](const Reward&) {
            if (!self) return;
            self->unlockRewardEarned_ = true;
            self->giveReward(RewardTarget::GameUnlock);
        });
        return;
    }
    nativeTarget_ = RewardTarget::GameUnlock;
    if (!renderNative()) toastUnlockMissed(kNoVideoToast);
}

// The 3D matching flag is tested first, so it wins when both flags are raised. GameUnlock is the
// answer when neither is, including when neither component is alive.
GoogleAdMobController::RewardTarget GoogleAdMobController::pendingTarget() const {
    if (Component* game = liveInstance(scene(), "D3MatchingGameManager");
        game && reflectedValue<bool>(*game, "is3dmatchingreward") == true)
        return RewardTarget::Continue3dMatching;
    if (Component* hub = liveInstance(scene(), "QueloraManager");
        hub && reflectedValue<bool>(*hub, "israndomclick") == true)
        return RewardTarget::RandomGame;
    return RewardTarget::GameUnlock;
}

void GoogleAdMobController::GiveRewardHere() { giveReward(pendingTarget()); }

void GoogleAdMobController::giveReward(RewardTarget target) {
    switch (target) {
        case RewardTarget::Continue3dMatching:
            // Paid while the game still runs and still asks: a restart or an
            // exit withdraws the request by lowering its flag.
            if (Component* game = liveInstance(scene(), "D3MatchingGameManager");
                game && reflectedValue<bool>(*game, "is3dmatchingreward") == true) {
                // The flag is lowered before the call, so one request is paid once: a second
                // giveReward for the same continue finds it down and does nothing.
                setReflectedValue(*game, "is3dmatchingreward", false);
                callReflected(*game, "givereward");
            }
            return;
        case RewardTarget::RandomGame:
            // The random-game video grants nothing more.
            if (Component* hub = liveInstance(scene(), "QueloraManager")) setReflectedValue(*hub, "israndomclick", false);
            return;
        case RewardTarget::GameUnlock:
            if (Component* hub = liveInstance(scene(), "QueloraManager")) callReflected(*hub, "GiveUnlockReward");
            return;
        case RewardTarget::Nothing: return;
    }
}

void GoogleAdMobController::toastUnlockMissed(const char* why) {
    if (DeviceServices* device = scene().services().device) device->showToast(why, scene().clock().unscaledTimeAsDouble());
}

// Lowers both flags, whichever one was raised; a component that is not alive is passed over.
void GoogleAdMobController::clearPendingRewards() {
    if (Component* game = liveInstance(scene(), "D3MatchingGameManager"))
        setReflectedValue(*game, "is3dmatchingreward", false);
    if (Component* hub = liveInstance(scene(), "QueloraManager")) setReflectedValue(*hub, "israndomclick", false);
}

// ---- the native ad -------------------------------------------------------------

void GoogleAdMobController::RenderAd() { renderNative(); }

// Answers false before it changes anything on screen, so callers can report the miss. The banner
// is taken down while the native ad shows, and HideAd asks for it again.
bool GoogleAdMobController::renderNative() {
    if (!nativeOverlayAd) return false;
    if (bannerView) bannerView->destroy();
    setActive(nativeclosepanel, true);
    nativeOverlayAd->render(Style, AdPosition::Center);
    // A countdown left from an earlier showing would write to the same label and reveal the close
    // button too soon.
    if (countdown_) stopRoutine(countdown_);
    countdown_ = startRoutine(nativeCountdown());
    return true;
}

// Keeps the close button hidden until the count is over. The label shows 5 for the first half
// second, then the loop shows 5, 4, 3, 2, 1 and 0 for one second each: six passes, so the button
// appears after about 6.5 seconds.
Routine GoogleAdMobController::nativeCountdown() {
    setActive(nativeclosebutton, false);
    setCountdownLabel(kCountdownFrom);
    setActive(nativeclosetext, true);
    co_await wait(kCountdownFirstWait);
    for (int seconds = kCountdownFrom; seconds >= 0; --seconds) {
        setCountdownLabel(seconds);
        co_await wait(1.0f);
    }
    setActive(nativeclosetext, false);
    setActive(nativeclosebutton, true);
}

void GoogleAdMobController::setCountdownLabel(int seconds) {
    // The label is optional: with no text object, no child or no Text on the first child, the
    // countdown still runs and still reveals the button.
    if (!nativeclosetext || nativeclosetext->childCount() == 0) return;
    if (Text* label = nativeclosetext->child(0).get<Text>()) label->text = std::to_string(seconds);
}

void GoogleAdMobController::HideAd() {
    if (!nativeOverlayAd) return;
    setActive(nativeclosepanel, false);
    nativeOverlayAd->hide();
    if (nativereward) giveReward(nativeTarget_);
    else if (nativeTarget_ == RewardTarget::GameUnlock) toastUnlockMissed(kStillLockedToast);
    ShowBannerAd();
}

// ---- the banner ----------------------------------------------------------------

void GoogleAdMobController::ShowBannerAd() {
    // The hub decides whether a banner may show. If the hub or its field is not found, this counts
    // as a refusal, and returning here leaves the present banner as it is.
    Component* hub = liveInstance(scene(), "QueloraManager");
    const bool* allowed = hub ? reflectedField<bool>(*hub, "IsToShowBannerAd") : nullptr;
    if (!allowed || !*allowed) return;
    // The old banner is destroyed before its replacement is created, so two never share the bottom
    // of the screen.
    if (bannerView) bannerView->destroy();
    bannerView = adSdk(scene()).createBanner(BannerId, AdSize::anchoredAdaptiveFullWidth(scene().screen()),
                                             AdPosition::Bottom);
    bannerView->load(AdRequest{});
}

void GoogleAdMobController::HideBannerAd() {
    if (bannerView) bannerView->destroy();
}

// The method is named by text, so renaming bannershow means changing this string as well.
void GoogleAdMobController::againShowBanner() { invoke("bannershow", 1.0f); }

void GoogleAdMobController::bannershow() {
    // Renews a banner only if one was created before; it never brings up the first one.
    if (bannerView) ShowBannerAd();
}

}  // namespace tb
