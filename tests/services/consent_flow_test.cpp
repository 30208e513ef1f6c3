// The consent flow from the consent answer to the splash: every path ends in
// exactly one of the offline skip or the finish (ads loading, then the
// splash's delayed end); errors online finish too instead of leaving the app
// on the splash.
#include <gtest/gtest.h>

#include "services/ads/consent_sdk.h"
#include "tests/services/ads_fixture.h"

namespace tb {
namespace {

using test::AdsScene;

// Each case scripts the consent SDK, runs the app for half a second and reads the outcome from
// counters and logs. A finish shows as one delayed end of the splash and one load each of the two
// rewarded units and the native one; a skip shows as one skip and none of those.
TEST(ConsentFlowTest, EachAnswerEndsInTheSkipOrTheFinish) {
    struct Case {
        const char* name;
        bool reachable;
        ConsentStatus status;
        bool formAvailable;
        std::optional<std::string> updateError, loadError, showError;
        bool formLoaded;    // the form was asked for
        bool formShown;     // the user sees it (and declines)
        const char* error;  // the line logged, or nullptr
    };
    // The three errors stop the flow at different steps. An update error comes before the form is
    // asked for, while load and show errors come after, so those rows expect formLoaded but not
    // formShown. With consent already obtained the form is loaded but not shown.
    const Case cases[] = {
        {"not required", true, ConsentStatus::NotRequired, true, {}, {}, {}, false, false, nullptr},
        {"required with form", true, ConsentStatus::Required, true, {}, {}, {}, true, true, nullptr},
        {"required without form", true, ConsentStatus::Required, false, {}, {}, {}, false, false, nullptr},
        {"obtained with form", true, ConsentStatus::Obtained, true, {}, {}, {}, true, false, nullptr},
        {"update error", true, ConsentStatus::Required, true, "no network", {}, {}, false, false,
         "Error updating consent info: no network"},
        {"form load error", true, ConsentStatus::Required, true, {}, "bad form", {}, true, false,
         "Error loading consent form: bad form"},
        {"form show error", true, ConsentStatus::Required, true, {}, {}, "no window", true, false,
         "Error showing consent form: no window"},
        {"offline", false, ConsentStatus::Required, true, {}, {}, {}, false, false, nullptr},
        {"offline with an error", false, ConsentStatus::Required, true, "no network", {}, {}, false, false, nullptr},
    };
    for (const Case& c : cases) {
        // The script has to be complete before the scene is built, because the constructor takes
        // it and the flow runs from there.
        SdkScript script = AdsScene::quickScript();
        script.consent.status = c.status;
        script.consent.formAvailable = c.formAvailable;
        script.consent.updateError = c.updateError;
        script.consent.loadError = c.loadError;
        script.consent.showError = c.showError;
        AdsScene s(script, c.reachable);
        s.seconds(0.5);
        const std::vector<std::string>& consentLog = consentSdk(s.scene).log();
        EXPECT_EQ(std::count(consentLog.begin(), consentLog.end(), "form.load"), c.formLoaded ? 1 : 0) << c.name;
        // Fatal on a mismatch, since the block below looks up a button inside the form and clicks
        // it.
        ASSERT_EQ(s.shown("ConsentForm"), c.formShown) << c.name;
        if (c.formShown) {
            // Three more seconds without a load or a delayed end show that the flow is held by the
            // open form and not by a timer. Declining then has to lead to the same finish as the
            // cases without a form.
            s.seconds(3.0);  // the flow waits for the user
            EXPECT_EQ(s.count("rewarded.load " + test::kGeneral), 0) << c.name;
            EXPECT_EQ(s.splash->delayed, 0) << c.name;
            s.scene.findPath("ConsentForm/Sheet/DoNotConsent")->get<Button>()->click();
            s.seconds(0.1);
        }
        // Only reachability decides the ending. The counts are compared with exactly 1, so a path
        // that reported an error and finished twice would fail too.
        const bool finished = c.reachable;
        EXPECT_EQ(s.splash->skipped, c.reachable ? 0 : 1) << c.name;
        EXPECT_EQ(s.splash->delayed, finished ? 1 : 0) << c.name;
        EXPECT_EQ(s.count("rewarded.load " + test::kGameLock), finished ? 1 : 0) << c.name;
        EXPECT_EQ(s.count("rewarded.load " + test::kGeneral), finished ? 1 : 0) << c.name;
        EXPECT_EQ(s.count("native.load " + test::kNative), finished ? 1 : 0) << c.name;
        if (c.error) {
            EXPECT_TRUE(s.wasLogged(c.error)) << c.name;
        }
    }
}

TEST(ConsentFlowTest, TheRequestNamesTheTestDeviceInTheRegulatedRegionAndNoUnderAgeTag) {
    AdsScene s;
    // The first entry in the SDK's log, so the update request has to come before any other call.
    // at() throws on an empty log, which fails the test cleanly if no request was made.
    const std::string& request = consentSdk(s.scene).log().at(0);
    EXPECT_EQ(request, "update geography=eea underAge=false testDevices=C7E19B42D05A4F8E96B3A1D27F4E0C58");
}

}  // namespace
}  // namespace tb
