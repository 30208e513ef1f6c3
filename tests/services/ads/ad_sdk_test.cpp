// The scripted ad SDK: initialisation, rewarded videos on screen with their
// countdown, reward and events, the native card and the banner strip.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/ads/ad_sdk.h"
#include "tests/services/ads/sdk_test_scene.h"

namespace tb {
namespace {

using test::SdkScene;

// The waits in these tests are built on the two times set here: an answer takes 0.5 seconds and a
// video runs for 5. One flag decides whether both rewarded and native ads fill.
SdkScript adsScript(VideoOutcome outcome = VideoOutcome::Reward, bool fills = true) {
    SdkScript s;
    s.ads.rewardedShow = outcome;
    s.ads.rewardedFills = fills;
    s.ads.nativeFills = fills;
    s.ads.delay = 0.5;
    s.ads.videoSeconds = 5.0;
    s.ads.adapters = {{"alpha", AdapterState::Ready}, {"beta", AdapterState::NotReady}};
    return s;
}

// Returns null when the script does not fill. The callback writes to a local by reference, so the
// wait has to outlast the scripted delay, here 0.6 seconds against 0.5, for it to run before the
// function returns.
std::shared_ptr<RewardedAd> loadVideo(SdkScene& s) {
    std::shared_ptr<RewardedAd> loaded;
    adSdk(s.scene).loadRewarded("unit-v", AdRequest{}, [&](std::shared_ptr<RewardedAd> ad, std::optional<SdkError>) {
        loaded = std::move(ad);
    });
    s.seconds(0.6);
    return loaded;
}

// What happened to one shown video, in order.
struct Watch {
    std::vector<std::string> events;
    // The handlers hold a pointer to this object, so it must stay in place and outlive the events
    // of the ad. They share one list, which is what makes the order of different events testable.
    void attach(RewardedAd& ad) {
        ad.events.onOpened = [this] { events.push_back("opened"); };
        ad.events.onImpression = [this] { events.push_back("impression"); };
        ad.events.onPaid = [this](const AdValue&) { events.push_back("paid"); };
        ad.events.onClosed = [this] { events.push_back("closed"); };
        ad.events.onFailedToShow = [this](const SdkError&) { events.push_back("failed"); };
    }
    // The reward arrives through the callback given to show, not through the ad's events, yet it
    // goes into the same list so its place before "closed" can be checked.
    std::function<void(const Reward&)> reward() {
        return [this](const Reward&) { events.push_back("reward"); };
    }
};

TEST(AdSdkTest, InitialisationReportsEachAdapterOnALaterFrame) {
    SdkScene s(adsScript());
    InitializationStatus status;
    adSdk(s.scene).initialize([&](const InitializationStatus& st) { status = st; });
    // An empty status right after the call shows that the answer did not come from inside it.
    EXPECT_TRUE(status.empty());
    s.frame();
    const InitializationStatus expected{{"alpha", AdapterState::Ready}, {"beta", AdapterState::NotReady}};
    EXPECT_EQ(status, expected);
}

TEST(AdSdkTest, LoadsFillOrNotAfterTheScriptsDelay) {
    for (bool fills : {true, false}) {
        SdkScene s(adsScript(VideoOutcome::Reward, fills));
        int answers = 0;
        bool gotAd = false;
        adSdk(s.scene).loadRewarded("unit-v", AdRequest{}, [&](std::shared_ptr<RewardedAd> ad, std::optional<SdkError> e) {
            ++answers;
            gotAd = ad != nullptr;
            EXPECT_EQ(e.has_value(), !fills);
        });
        // The two waits bracket the delay of 0.5 seconds: nothing at 0.45, one answer by 0.55. No
        // fill also answers, with a null ad and an error.
        s.seconds(0.45);
        EXPECT_EQ(answers, 0);
        s.seconds(0.1);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(gotAd, fills);
    }
}

TEST(AdSdkTest, AVideoPlaysFullScreenCountsDownAndRewardsAtItsEndThenCloses) {
    SdkScene s(adsScript());
    std::shared_ptr<RewardedAd> ad = loadVideo(s);
    ASSERT_TRUE(ad);
    Watch watch;
    watch.attach(*ad);
    ad->show(watch.reward());
    // show only queues the video; it opens, and reports its first three events, on the next frame.
    EXPECT_TRUE(watch.events.empty());
    s.frame();
    ASSERT_TRUE(s.shown("RewardedVideo/Close"));
    const std::vector<std::string> opened{"opened", "impression", "paid"};
    EXPECT_EQ(watch.events, opened);
    Text* countdown = s.scene.findPath("RewardedVideo/Countdown/Text")->get<Text>();
    EXPECT_EQ(countdown->text, "5");
    // Two of the five seconds have passed, so the countdown reads 3. The further 3.1 seconds take
    // the total just past 5, where the reward comes first and the close after it.
    s.seconds(2.0);
    EXPECT_EQ(countdown->text, "3");
    s.seconds(3.1);
    const std::vector<std::string> all{"opened", "impression", "paid", "reward", "closed"};
    EXPECT_EQ(watch.events, all);
    EXPECT_EQ(s.scene.findPath("RewardedVideo"), nullptr);

    // An ad plays once.
    ad->show(watch.reward());
    s.frame();
    EXPECT_EQ(watch.events.back(), "failed");
}

// The button case uses a script that would pay the reward if left alone, so it is the press after
// one second that prevents it. The wait then runs to 7 seconds in all, past the end of a full
// video, so a late reward would still be caught.
TEST(AdSdkTest, AVideoLeftEarlyOrFailingGrantsNothing) {
    const struct {
        const char* name;
        VideoOutcome outcome;
        bool pressClose;
        std::vector<std::string> events;
    } cases[] = {
        {"close button", VideoOutcome::Reward, true, {"opened", "impression", "paid", "closed"}},
        {"left halfway", VideoOutcome::Close, false, {"opened", "impression", "paid", "closed"}},
        {"fails", VideoOutcome::Fail, false, {"failed"}},
    };
    for (const auto& c : cases) {
        SdkScene s(adsScript(c.outcome));
        std::shared_ptr<RewardedAd> ad = loadVideo(s);
        Watch watch;
        watch.attach(*ad);
        ad->show(watch.reward());
        s.seconds(1.0);
        if (c.pressClose) s.click("RewardedVideo/Close");
        s.seconds(6.0);
        EXPECT_EQ(watch.events, c.events) << c.name;
        EXPECT_EQ(s.scene.findPath("RewardedVideo"), nullptr) << c.name;
    }
}

// Both shows are asked for before a frame runs, so the second is refused even though the first is
// not on screen yet. Its ad gets "failed" and no other event.
TEST(AdSdkTest, OnlyOneVideoPlaysAtATime) {
    SdkScene s(adsScript());
    std::shared_ptr<RewardedAd> first = loadVideo(s), second = loadVideo(s);
    Watch a, b;
    a.attach(*first);
    b.attach(*second);
    first->show(a.reward());
    second->show(b.reward());
    s.frame();
    EXPECT_EQ(a.events.front(), "opened");
    EXPECT_EQ(b.events, std::vector<std::string>{"failed"});
}

TEST(AdSdkTest, TheNativeCardShowsWhereRenderedHidesAndReportsItsClickThrough) {
    // The card goes through render, click, hide, a second render and destroy on one ad object, so
    // the order of the steps matters.
    SdkScene s(adsScript());
    std::shared_ptr<NativeOverlayAd> native;
    adSdk(s.scene).loadNativeOverlay("unit-n", AdRequest{}, NativeAdOptions{},
                                     [&](std::shared_ptr<NativeOverlayAd> ad, std::optional<SdkError>) {
                                         native = std::move(ad);
                                     });
    s.seconds(0.6);
    ASSERT_TRUE(native);
    std::vector<std::string> events;
    native->events.onImpression = [&] { events.push_back("impression"); };
    native->events.onClicked = [&] { events.push_back("clicked"); };
    native->events.onClosed = [&] { events.push_back("closed"); };
    native->render(NativeTemplateStyle{"medium"}, AdPosition::Center);
    s.frame();
    for (const char* part : {"Icon", "Headline", "Body", "CallToAction", "Media", "AdBadge"})
        EXPECT_TRUE(s.shown(std::string("NativeAd/Card/") + part)) << part;
    EXPECT_EQ(RectTransform::of(*s.scene.findPath("NativeAd/Card")).anchorMin, (Vec2{0.5f, 0.5f}));
    // One press gives two events: the click, then the close that follows it. Neither comes from
    // hide, which is called later.
    s.click("NativeAd/Card/CallToAction");
    s.frame();
    const std::vector<std::string> expected{"impression", "clicked", "closed"};
    EXPECT_EQ(events, expected);

    native->hide();
    s.frame();
    EXPECT_EQ(s.scene.findPath("NativeAd"), nullptr);
    // A hidden ad can be rendered again, in another style and place. The small style has the
    // button but no media part.
    native->render(NativeTemplateStyle{"small"}, AdPosition::Top);
    s.frame();
    EXPECT_TRUE(s.shown("NativeAd/Card/CallToAction"));
    EXPECT_EQ(s.scene.findPath("NativeAd/Card/Media"), nullptr);
    // Destroying is final: the render after it puts nothing on screen.
    native->destroy();
    native->render(NativeTemplateStyle{"small"}, AdPosition::Top);
    s.frame();
    EXPECT_EQ(s.scene.findPath("NativeAd"), nullptr);
    EXPECT_EQ(events.size(), 3u);  // one impression for the ad
}

TEST(AdSdkTest, ABannerIsAStripAtTheBottomOnceLoadedUntilDestroyed) {
    SdkScene s(adsScript());
    const AdSize size = AdSize::anchoredAdaptiveFullWidth(s.scene.screen());
    EXPECT_EQ(size.width, s.scene.screen().width);
    EXPECT_GE(size.height, 50);
    std::shared_ptr<BannerView> banner = adSdk(s.scene).createBanner("unit-b", size, AdPosition::Bottom);
    // The wait is twice the scripted delay, so a banner that loaded itself on creation would be
    // visible by now.
    s.seconds(1.0);
    EXPECT_EQ(s.scene.findPath("AdBanner"), nullptr);  // not before it loads
    banner->load(AdRequest{});
    s.seconds(0.6);
    ASSERT_TRUE(s.shown("AdBanner/Strip"));
    const RectTransform& strip = RectTransform::of(*s.scene.findPath("AdBanner/Strip"));
    // Zero for both the anchor and the pivot puts the lower edge of the strip on the lower edge of
    // its parent.
    EXPECT_EQ(strip.anchorMin.y, 0.0f);
    EXPECT_EQ(strip.pivot.y, 0.0f);
    banner->destroy();
    s.frame();
    EXPECT_EQ(s.scene.findPath("AdBanner"), nullptr);
    // The log line spells the size as width, "x" and height, so it is built from the same size
    // object. The counts of 1 also rule out a second create or destroy.
    const std::vector<std::string>& log = adSdk(s.scene).log();
    EXPECT_EQ(SdkScene::count(log, "banner.create unit-b " + std::to_string(size.width) + "x" +
                                       std::to_string(size.height) + " bottom"),
              1);
    EXPECT_EQ(SdkScene::count(log, "banner.destroy unit-b"), 1);
}

}  // namespace
}  // namespace tb
