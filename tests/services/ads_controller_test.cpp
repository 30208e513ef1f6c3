// The ad controller: start-up, the loads, rewarded videos and their reward
// routing (pending flags lowered when a video grants nothing), the native
// stand-in with its countdown, and the banner rules.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/services/ads_fixture.h"

namespace tb {
namespace {

using test::AdsScene;
using test::kGameLock;
using test::kGeneral;
using test::kNative;

// Drives the ad controller with scripted SDKs and checks what it asks of them and whom it rewards.
// A test sets up a scene, waits half a second for consent and the loads, makes a request and steps
// past its end. Results are read from the SDK's log, the hub's unlock count, the toasts and the
// static pending flags. Timing matters throughout: a video lasts about 5 s, and the native ad's
// close button comes at 6.5 s.
SdkScript scriptWith(bool videosFill, VideoOutcome outcome = VideoOutcome::Reward, bool nativeFills = true) {
    SdkScript s = AdsScene::quickScript();
    s.ads.rewardedFills = videosFill;
    s.ads.rewardedShow = outcome;
    s.ads.nativeFills = nativeFills;
    return s;
}

TEST(AdsControllerTest, StartUpLogsEachAdapterAndLoadsNothingBeforeConsentThenLoadsInOrder) {
    SdkScript script = AdsScene::quickScript();
    // Consent now answers after 1.0 s while the ads still answer after 0.1 s, which opens a gap
    // where initialisation is done but loading is not yet allowed.
    script.consent.delay = 1.0;
    script.ads.adapters = {{"alpha", AdapterState::Ready}, {"beta", AdapterState::NotReady}};
    AdsScene s(script);
    // Inside that gap: the adapters have reported, and consent is still open.
    s.seconds(0.5);
    EXPECT_TRUE(s.wasLogged("Adapter: alpha is initialized."));
    EXPECT_TRUE(s.wasLogged("Adapter: beta not ready."));
    // A single start logs "initialize" twice, around the configuration. Other tests rely on that
    // count.
    const std::vector<std::string> startUp{"initialize", "configure testDevices=5A3C0F9E27B84D16A9E0C4F1B7D2368E",
                                           "initialize"};
    EXPECT_EQ(s.sdkLog(), startUp);
    s.seconds(1.0);
    // Skips the three start-up entries, so only what followed consent is compared, order included.
    const std::vector<std::string> loads(s.sdkLog().begin() + 3, s.sdkLog().end());
    const std::vector<std::string> inOrder{"rewarded.load " + kGameLock, "rewarded.load " + kGeneral,
                                           "native.load " + kNative};
    EXPECT_EQ(loads, inOrder);
    EXPECT_TRUE(s.ads().rewardbool && s.ads().rewardbool_random && s.ads().nativebool);
}

TEST(AdsControllerTest, ASecondControllerRemovesItselfAndTheFirstStays) {
    AdsScene s;
    GoogleAdMobController* first = GoogleAdMobController::Instance;
    s.scene.createObject("Another").add<GoogleAdMobController>();
    s.seconds(0.1);
    // The duplicate must neither take over Instance nor clear it when it goes.
    EXPECT_EQ(GoogleAdMobController::Instance, first);
    // The whole object is removed, not just its component.
    EXPECT_EQ(s.scene.findPath("Another"), nullptr);
    EXPECT_EQ(s.count("initialize"), 2);  // the first one's start only
}

TEST(AdsControllerTest, TheGameLockVideoUnlocksAtItsEndAndLoadsAgain) {
    AdsScene s;
    s.seconds(0.5);
    s.ads().ShowGameLocksRewardedVideoAd();
    s.seconds(0.1);
    EXPECT_TRUE(s.shown("RewardedVideo"));
    s.seconds(4.5);
    // At 4.6 s the video is still running, so no reward may have been given.
    EXPECT_EQ(s.hub->unlocks, 0);
    // Now 5.2 s after the request, past the video's end.
    s.seconds(0.6);
    EXPECT_EQ(s.hub->unlocks, 1);
    EXPECT_FALSE(s.shown("RewardedVideo"));
    // One load from start-up and one after the show, because a shown video is used up.
    EXPECT_EQ(s.count("rewarded.load " + kGameLock), 2);
    // Longer than the 0.1 s the scripted SDK takes to answer the new load.
    s.seconds(0.3);
    EXPECT_TRUE(s.ads().rewardbool_random);
}

// The random-game video: whatever happens, israndomclick is down afterwards,
// so that the next game-lock reward unlocks its game.
TEST(AdsControllerTest, TheRandomVideosFlagIsLoweredHoweverItsVideoEnds) {
    // One entry for each way a request can end, from a full reward to neither a video nor a native
    // ad being available.
    const struct {
        const char* name;
        SdkScript script;
        bool pressClose;
    } cases[] = {
        {"rewarded", scriptWith(true), false},
        {"closed by the user", scriptWith(true), true},
        {"left halfway", scriptWith(true, VideoOutcome::Close), false},
        {"failed to show", scriptWith(true, VideoOutcome::Fail), false},
        {"nothing to show", scriptWith(false, VideoOutcome::Reward, false), false},
    };
    for (const auto& c : cases) {
        AdsScene s(c.script);
        s.seconds(0.5);
        // The flag is static and outlives a scene. It is raised after the scene is built, since
        // building it lowers the flag.
        test::QueloraManager::israndomclick = true;
        s.ads().ShowRewardedVideoAd();
        s.seconds(1.0);
        // Presses the close button one second into the video, well before its end.
        if (c.pressClose) s.scene.findPath("RewardedVideo/Close")->get<Button>()->click();
        s.seconds(6.0);
        EXPECT_FALSE(test::QueloraManager::israndomclick) << c.name;
        EXPECT_EQ(s.hub->unlocks, 0) << c.name;
        // With the flag down, this reward reaches the hub and unlocks. A flag left up would
        // swallow it, as the second reward in RewardsGoToTheWaitingMatchingGameFirst is swallowed.
        s.ads().GiveRewardHere();  // a later unlock reward
        EXPECT_EQ(s.hub->unlocks, 1) << c.name;
    }
}

// An unlock that does not happen says so; one that does says nothing.
TEST(AdsControllerTest, AGameLockRequestThatUnlocksNothingShowsAToastSayingWhy) {
    const std::string noVideo = "No video is ready right now. Please try again in a moment.";
    const std::string stillLocked = "The game is still locked: watch the video to the end to unlock it.";
    // The toast depends on what the user saw: an ad left early says the game is still locked, and
    // no ad at all says that no video is ready.
    const struct {
        const char* name;
        SdkScript script;
        bool pressClose;  // the video's own close button, or the native ad's once it shows
        int unlocks;
        std::vector<std::string> toasts;
    } cases[] = {
        {"watched to the end", scriptWith(true), false, 1, {}},
        {"closed by the user", scriptWith(true), true, 0, {stillLocked}},
        {"left halfway", scriptWith(true, VideoOutcome::Close), false, 0, {stillLocked}},
        {"failed to show", scriptWith(true, VideoOutcome::Fail), false, 0, {noVideo}},
        {"no video, the native ad closed", scriptWith(false), true, 0, {stillLocked}},
        {"no video and no native ad", scriptWith(false, VideoOutcome::Reward, false), false, 0, {noVideo}},
    };
    for (const auto& c : cases) {
        AdsScene s(c.script);
        s.seconds(0.5);
        s.ads().ShowGameLocksRewardedVideoAd();
        s.seconds(1.0);
        if (c.pressClose) {
            // The path exists only while a video is up, so its absence means the native ad took
            // its place.
            if (SceneObject* videoClose = s.scene.findPath("RewardedVideo/Close")) {
                videoClose->get<Button>()->click();
            } else {
                // The native close button needs 6.5 s. With the second already stepped, this
                // reaches 7 s.
                s.seconds(6.0);
                s.scene.findPath("GoogleAdMobController/NativeAdCanvas/nativeclosepanel/nativeclosebutton")->get<Button>()->click();
            }
        }
        s.seconds(6.0);
        EXPECT_EQ(s.hub->unlocks, c.unlocks) << c.name;
        // The whole list is compared, so a toast shown twice fails as well, and so does one shown
        // after a successful unlock.
        EXPECT_EQ(s.device.toasts(), c.toasts) << c.name;
    }
}

TEST(AdsControllerTest, AFailedGeneralVideoIsTriedAgainAndAFailedGameLockVideoReloads) {
    // The videos load normally and fail only when they are shown, which differs from having no
    // video to show.
    AdsScene s(scriptWith(true, VideoOutcome::Fail));
    s.seconds(0.5);
    s.ads().ShowRewardedVideoAd();
    s.ads().ShowGameLocksRewardedVideoAd();
    s.seconds(0.1);
    EXPECT_FALSE(s.ads().rewardbool);
    // Still only the start-up load: the general video is kept after its failure, while the
    // game-lock one is requested again.
    EXPECT_EQ(s.count("rewarded.load " + kGeneral), 1);
    EXPECT_EQ(s.count("rewarded.load " + kGameLock), 2);
    s.ads().ShowRewardedVideoAd();
    s.seconds(0.1);
    EXPECT_EQ(s.count("rewarded.show " + kGeneral), 2);  // the same ad again
    EXPECT_FALSE(s.ads().nativereward);
}

TEST(AdsControllerTest, RewardsGoToTheWaitingMatchingGameFirst) {
    AdsScene s;
    auto& game = s.scene.createObject("Game 10").add<test::D3MatchingGameManager>();
    s.seconds(0.5);
    // Both flags are raised to show the order: the matching game is served first and the random
    // flag waits for the next reward.
    test::D3MatchingGameManager::is3dmatchingreward = true;
    test::QueloraManager::israndomclick = true;
    s.ads().GiveRewardHere();
    EXPECT_EQ(game.rewards, 1);
    EXPECT_FALSE(test::D3MatchingGameManager::is3dmatchingreward);
    // One reward settles one request, so the other flag must still be up.
    EXPECT_TRUE(test::QueloraManager::israndomclick);
    s.ads().GiveRewardHere();
    EXPECT_FALSE(test::QueloraManager::israndomclick);
    // Both rewards were taken by pending flags, so none was left to unlock a game.
    EXPECT_EQ(s.hub->unlocks, 0);

    // A continue video that ends without its reward lowers the game's flag.
    AdsScene closing(scriptWith(true, VideoOutcome::Close));
    closing.scene.createObject("Game 10").add<test::D3MatchingGameManager>();
    closing.seconds(0.5);
    // Raised by hand after construction, because the AdsScene constructor lowers it.
    test::D3MatchingGameManager::is3dmatchingreward = true;
    closing.ads().ShowRewardedVideoAd();
    closing.seconds(6.0);
    EXPECT_FALSE(test::D3MatchingGameManager::is3dmatchingreward);
}

// Starts each test with no video but a loaded native ad, so both kinds of video request fall back
// to the native ad. The helpers read the countdown label and the close button, which replace one
// another on the same panel.
class NativeFallbackTest : public ::testing::Test {
protected:
    NativeFallbackTest() : s(scriptWith(false)) { s.seconds(0.5); }
    std::string label() { return s.scene.findPath("GoogleAdMobController/NativeAdCanvas/nativeclosepanel/nativeclosetext/Text")->get<Text>()->text; }
    bool closeButton() { return s.shown("GoogleAdMobController/NativeAdCanvas/nativeclosepanel/nativeclosebutton"); }
    bool countdown() { return s.shown("GoogleAdMobController/NativeAdCanvas/nativeclosepanel/nativeclosetext"); }
    void pressClose() {
        s.scene.findPath("GoogleAdMobController/NativeAdCanvas/nativeclosepanel/nativeclosebutton")->get<Button>()->click();
        // Steps six frames so that the effects of closing are in place before the test looks.
        s.seconds(0.1);
    }
    AdsScene s;
};

// The label starts at 5 and first drops 1.5 s in, then once a second: 4 at 1.55 s, 1 at 4.6 s, 0
// at 6.45 s. The button replaces it at 6.5 s, a full second after the label reaches 0.
TEST_F(NativeFallbackTest, TheNativeAdStandsInWithAFiveSecondCountdownAndItsCloseButtonAfter6_5Seconds) {
    test::QueloraManager::israndomclick = true;
    s.ads().ShowRewardedVideoAd();
    // Raised within the call itself, before any frame has run.
    EXPECT_TRUE(s.ads().nativereward);
    s.seconds(0.05);
    EXPECT_TRUE(s.shown("GoogleAdMobController/NativeAdCanvas/nativeclosepanel"));
    EXPECT_TRUE(s.shown("NativeAd/Card"));
    EXPECT_TRUE(countdown());
    EXPECT_FALSE(closeButton());
    EXPECT_EQ(label(), "5");
    s.seconds(1.4);  // 1.45 s
    EXPECT_EQ(label(), "5");
    // 1.55 s after the request, just past the first change.
    s.seconds(0.1);
    EXPECT_EQ(label(), "4");
    s.seconds(4.9);  // 6.45 s
    EXPECT_EQ(label(), "0");
    EXPECT_FALSE(closeButton());
    // 6.55 s, just past the swap from label to button.
    s.seconds(0.1);
    EXPECT_TRUE(closeButton());
    EXPECT_FALSE(countdown());

    pressClose();
    EXPECT_FALSE(s.shown("GoogleAdMobController/NativeAdCanvas/nativeclosepanel"));
    // The ad's object is removed, not merely hidden.
    EXPECT_EQ(s.scene.findPath("NativeAd"), nullptr);
    EXPECT_FALSE(test::QueloraManager::israndomclick);  // the random video's reward
    EXPECT_EQ(s.hub->unlocks, 0);
    EXPECT_EQ(s.count("banner.create toybox-banner-main 1080x128 bottom"), 1);
    // The banner is requested at once but needs its 0.1 s load before it can be shown.
    s.seconds(0.2);
    EXPECT_TRUE(s.shown("AdBanner/Strip"));

    // The native ad stays loaded: shown again, it hides the banner again.
    s.ads().RenderAd();
    s.seconds(0.05);
    EXPECT_TRUE(s.shown("NativeAd/Card"));
    EXPECT_EQ(s.scene.findPath("AdBanner"), nullptr);
}

// The same game-lock request pays nothing the first time and unlocks the last time. In between, a
// general request has raised nativereward, which stays up.
TEST_F(NativeFallbackTest, AGameLockStandInUnlocksOnlyOnceTheGeneralVideoHasFallenBackBefore) {
    s.ads().ShowGameLocksRewardedVideoAd();
    s.seconds(6.6);
    pressClose();
    EXPECT_EQ(s.hub->unlocks, 0);
    // A game-lock request reads the flag but does not raise it.
    EXPECT_FALSE(s.ads().nativereward);

    s.ads().ShowRewardedVideoAd();  // sets nativereward for the rest of the run
    s.seconds(6.6);
    pressClose();
    EXPECT_FALSE(test::QueloraManager::israndomclick);
    EXPECT_EQ(s.hub->unlocks, 0);  // a general request never pays out as an unlock
    // Same steps as at the start, now with nativereward up.
    s.ads().ShowGameLocksRewardedVideoAd();
    s.seconds(6.6);
    pressClose();
    EXPECT_EQ(s.hub->unlocks, 1);
}

// The second ad restarts the countdown. Had the first one kept running, its button would have
// appeared at 6.5 s, just before the check at 6.6 s.
TEST_F(NativeFallbackTest, TwoNativeAdsInQuickSuccessionRunOneCountdown) {
    s.ads().RenderAd();
    s.seconds(2.0);
    s.ads().RenderAd();
    s.seconds(4.6);  // 6.6 s after the first
    EXPECT_FALSE(closeButton());
    // 4.6 s into the second countdown, where the label has dropped four times.
    EXPECT_EQ(label(), "1");
    s.seconds(1.8);  // 6.4 s after the second
    EXPECT_FALSE(closeButton());
    s.seconds(0.2);
    EXPECT_TRUE(closeButton());
}

// Walks through the events that would otherwise bring up a banner: closing the native ad, asking
// for one directly and coming back online.
TEST(AdsControllerTest, WithTheBannerSwitchOffNoBannerIsEverCreated) {
    AdsScene s(scriptWith(false));
    s.hub->IsToShowBannerAd = false;
    s.seconds(0.5);
    s.ads().RenderAd();
    s.seconds(6.6);
    s.ads().HideAd();
    s.ads().ShowBannerAd();
    // Pretends to be offline while the device is reachable, so the check below sees a return to
    // online.
    s.ads().IsInternetAvailable = false;
    s.checkConnectivity();
    // Longer than the one-second wait before a banner comes back, so a late one would be caught.
    s.seconds(1.5);
    EXPECT_EQ(s.count("banner.create toybox-banner-main 1080x128 bottom"), 0);
    EXPECT_EQ(s.scene.findPath("AdBanner"), nullptr);
}

TEST(AdsControllerTest, ABannerComesBackASecondAfterAVideoClosesOnlyOnceOneExists) {
    AdsScene s;
    s.seconds(0.5);
    s.ads().ShowRewardedVideoAd();
    // Past the video's end and the extra second, which rules out a banner that is merely late.
    s.seconds(7.0);
    EXPECT_EQ(s.count("banner.create toybox-banner-main 1080x128 bottom"), 0);  // none yet
    s.ads().ShowBannerAd();
    s.ads().ShowRewardedVideoAd();
    s.seconds(5.2);  // the video has just closed
    EXPECT_EQ(s.count("banner.create toybox-banner-main 1080x128 bottom"), 1);
    // The second has passed, and a new banner is created in place of the old one, which was
    // destroyed.
    s.seconds(1.0);
    EXPECT_EQ(s.count("banner.create toybox-banner-main 1080x128 bottom"), 2);
    EXPECT_EQ(s.count("banner.destroy toybox-banner-main"), 1);
}

TEST(AdsControllerTest, ConnectivityChangesOnlyWhenACheckStarts) {
    // The device is unreachable from the start.
    AdsScene s(AdsScene::quickScript(), false);
    s.seconds(0.5);
    EXPECT_FALSE(s.ads().IsInternetAvailable);
    // Without a connection the splash is told once to go on to the main menu.
    EXPECT_EQ(s.splash->skipped, 1);
    s.device.setReachable(true);
    s.seconds(1.0);
    EXPECT_FALSE(s.ads().IsInternetAvailable);  // not polled

    // Coming online loads the general video and the native ad and creates a banner, but leaves the
    // game-lock video alone.
    s.checkConnectivity();
    EXPECT_TRUE(s.ads().IsInternetAvailable);
    EXPECT_EQ(s.count("rewarded.load " + kGeneral), 1);
    EXPECT_EQ(s.count("native.load " + kNative), 1);
    EXPECT_EQ(s.count("rewarded.load " + kGameLock), 0);
    EXPECT_EQ(s.count("banner.create toybox-banner-main 1080x128 bottom"), 1);
    // Gives the loads time to finish, so the second check finds nothing left to request.
    s.seconds(0.5);
    s.checkConnectivity();  // online and loaded: nothing again
    EXPECT_EQ(s.count("rewarded.load " + kGeneral), 1);

    s.device.setReachable(false);
    // A lost connection, too, is noticed only by a new check.
    s.checkConnectivity();
    EXPECT_FALSE(s.ads().IsInternetAvailable);
}

}  // namespace
}  // namespace tb
