// The ad layer in the whole app: a locked game opens after its video, the
// native ad stands in when no video loads, the consent form holds the ads
// back until it is answered, and a bad services file is refused.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "services/ads/ad_sdk.h"
#include "platform/settings_store.h"
#include "services/google_admob_controller.h"
#include "tests/services/services_app.h"
#include "tests/support/temp_folder.h"

namespace tb {
namespace {

// Runs the complete app with a services file made for each test, then steps its clock and looks at
// the objects on screen. A request made through the hub goes to the ad layer, and the result is
// read back from the scene, the hub's current game and the saved settings. Each test first steps
// one second, so that start-up, consent and the first loads can finish before it acts. The last
// test builds the app directly, because there the start itself is what must fail.
bool shown(App& app, const std::string& path) {
    const SceneObject* o = app.scene().findPath(path);
    return o && o->activeInHierarchy();
}

void press(App& app, const std::string& path) {
    // The object must exist and carry a Button. The assert ends only this helper, so callers check
    // beforehand that the button is shown.
    SceneObject* o = app.scene().findPath(path);
    ASSERT_TRUE(o) << path;
    o->get<Button>()->click();
}

TEST(AdsAppTest, ALockedGameOpensAfterItsVideoHasPlayed) {
    test::TempFolder temp;
    test::ServicesApp app(temp.path(), Json::object());
    app.step(1.0);
    app.hub().LauchGame(10);
    app.step(0.1);
    EXPECT_TRUE(shown(app.app(), "RewardedVideo"));
    // Asking for a locked game only starts the video, and the game must not open while it plays.
    EXPECT_FALSE(app.hub().CurrentGame);
    // Together with the 0.1 s above, this is 5.2 s after the request, enough for the video to end
    // and the game to open.
    app.step(5.1);
    EXPECT_FALSE(shown(app.app(), "RewardedVideo"));
    ASSERT_TRUE(app.hub().CurrentGame);
    EXPECT_EQ(app.hub().CurrentGame->name(), "Game 10 3D Matching(Clone)");
    // The unlock is also written to the settings under the game's number, not just held by the
    // running hub.
    EXPECT_EQ(app.app().settings().getInt("Unlocked10"), 1);
}

TEST(AdsAppTest, WithoutVideosTheNativeAdStandsInAndItsCloseButtonComesAfterTheCountdown) {
    test::TempFolder temp;
    // Only the videos are refused. The native ad keeps its default, which fills.
    test::ServicesApp app(temp.path(), {{"ads", {{"rewarded", "nofill"}}}});
    app.step(1.0);
    app.hub().LauchGame(10);
    app.step(0.1);
    EXPECT_TRUE(shown(app.app(), "NativeAd/Card"));
    const std::string close = "GoogleAdMobController/NativeAdCanvas/nativeclosepanel/nativeclosebutton";
    // This is 6.1 s after the request, still short of the 6.5 s at which the close button appears.
    // The next step reaches 6.6 s.
    app.step(6.0);
    EXPECT_FALSE(shown(app.app(), close));
    app.step(0.5);
    ASSERT_TRUE(shown(app.app(), close));
    press(app.app(), close);
    app.step(0.5);
    EXPECT_FALSE(shown(app.app(), "NativeAd"));
    EXPECT_FALSE(app.hub().CurrentGame);  // a game-lock stand-in rewards only after a general one
    // The banner shows once the native ad is gone.
    EXPECT_TRUE(shown(app.app(), "AdBanner/Strip"));
}

TEST(AdsAppTest, TheConsentFormHoldsTheAdsBackUntilAnswered) {
    test::TempFolder temp;
    // Both entries matter: consent has to be required, and a form has to be available to show.
    test::ServicesApp app(temp.path(), {{"consent", {{"status", "required"}, {"formAvailable", true}}}});
    app.step(1.0);
    ASSERT_TRUE(shown(app.app(), "ConsentForm/Sheet/Consent"));
    const auto& log = adSdk(app.app().scene()).log();
    // Seeing the form is not enough. The SDK's log must also hold no load request for this unit
    // before the answer.
    EXPECT_EQ(std::count(log.begin(), log.end(), "rewarded.load " + GoogleAdMobController::Instance->RewardedId), 0);
    press(app.app(), "ConsentForm/Sheet/Consent");
    app.step(1.0);
    EXPECT_FALSE(shown(app.app(), "ConsentForm"));
    // One second after the answer, the load has been both requested and completed.
    EXPECT_TRUE(GoogleAdMobController::Instance->rewardbool);
}

TEST(AdsAppTest, ABadConsentOrAdsEntryStopsTheApp) {
    const struct {
        Json file;
        std::string error;
    } cases[] = {
        {{{"ads", {{"rewarded", "maybe"}}}}, R"("ads.rewarded" must be one of "fill", "nofill")"},
        {{{"consent", "required"}}, R"("consent" must be an object)"},
    };
    // The temp folder lives as long as its case, so the services file is still there while the app
    // reads it.
    for (const auto& c : cases) {
        test::TempFolder temp;
        const Options options = test::servicesAppOptions(temp.path(), c.file);
        App app(options);
        // The app reports the refusal through error(), putting the option and the file's path
        // before the reader's own message.
        EXPECT_EQ(app.error(), "--services " + *options.servicesFile + ": " + c.error);
    }
}

}  // namespace
}  // namespace tb
