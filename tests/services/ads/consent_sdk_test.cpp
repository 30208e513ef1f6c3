// The scripted consent SDK: answers on a later frame after the script's
// delay, the real form on screen, and each scripted error.
#include <gtest/gtest.h>

#include "services/ads/consent_sdk.h"
#include "tests/services/ads/sdk_test_scene.h"

namespace tb {
namespace {

using test::SdkScene;

// The delay of 0.5 seconds is what the waits below are measured against.
SdkScript consentScript(ConsentStatus status, bool formAvailable) {
    SdkScript s;
    s.consent.status = status;
    s.consent.formAvailable = formAvailable;
    s.consent.delay = 0.5;
    return s;
}

TEST(ConsentSdkTest, TheUpdateAnswersAfterItsDelayNeverInsideTheCall) {
    SdkScene s(consentScript(ConsentStatus::Required, true));
    ConsentSdk& sdk = consentSdk(s.scene);
    int answers = 0;
    // These parameters show up again in the log line checked at the end, which spells out the
    // region, the age flag and the test device.
    ConsentRequestParameters parameters{false, {DebugGeography::EEA, {"00112233445566778899AABBCCDDEEFF"}}};
    sdk.requestConsentInfoUpdate(parameters, [&](std::optional<SdkError> error) {
        EXPECT_FALSE(error);
        ++answers;
    });
    EXPECT_EQ(answers, 0);
    // The status stays Unknown until the answer arrives, even though the script already holds
    // Required.
    EXPECT_EQ(sdk.consentStatus(), ConsentStatus::Unknown);
    // 0.45 seconds is just short of the delay, and 0.1 more takes it past.
    s.seconds(0.45);
    EXPECT_EQ(answers, 0);
    s.seconds(0.1);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(sdk.consentStatus(), ConsentStatus::Required);
    EXPECT_TRUE(sdk.isConsentFormAvailable());
    EXPECT_EQ(sdk.log().front(), "update geography=eea underAge=false testDevices=00112233445566778899AABBCCDDEEFF");
}

TEST(ConsentSdkTest, TheFormShowsFullScreenAndEitherChoiceDismissesItWithConsentObtained) {
    // Each choice gets a fresh scene, since the first one changes the consent status.
    for (const char* choice : {"Consent", "DoNotConsent"}) {
        SdkScene s(consentScript(ConsentStatus::Required, true));
        ConsentSdk& sdk = consentSdk(s.scene);
        sdk.requestConsentInfoUpdate({}, [](std::optional<SdkError>) {});
        // The update and the form load are separate steps with a delay each, so each gets its own
        // wait of 0.6 seconds.
        s.seconds(0.6);
        std::shared_ptr<ConsentForm> form;
        sdk.loadConsentForm([&](std::shared_ptr<ConsentForm> f, std::optional<SdkError> e) {
            EXPECT_FALSE(e);
            form = std::move(f);
        });
        s.seconds(0.6);
        ASSERT_TRUE(form);
        int dismissed = 0;
        form->show([&](std::optional<SdkError> e) {
            EXPECT_FALSE(e);
            ++dismissed;
        });
        s.frame();
        ASSERT_TRUE(s.shown("ConsentForm/Sheet/Title"));
        EXPECT_TRUE(s.shown("ConsentForm/Sheet/Body"));
        s.click(std::string("ConsentForm/Sheet/") + choice);
        s.click(std::string("ConsentForm/Sheet/") + choice);  // a second press changes nothing
        s.frame();
        EXPECT_EQ(s.scene.findPath("ConsentForm"), nullptr) << choice;
        EXPECT_EQ(dismissed, 1) << choice;
        // Declining also counts as Obtained: the status says that the user answered, not what the
        // answer was. Just the log tells the choices apart.
        EXPECT_EQ(sdk.consentStatus(), ConsentStatus::Obtained);
        EXPECT_EQ(SdkScene::count(sdk.log(), choice == std::string("Consent") ? "form.consent" : "form.decline"), 1);
    }
}

TEST(ConsentSdkTest, ScriptedErrorsArriveInTheCallbackOfTheirStep) {
    struct Case {
        const char* name;
        bool formAvailable;
        // At most one of the three is set in a case, and an empty one leaves its step without a
        // scripted error.
        std::optional<std::string> update, load, show;
        const char* failingStep;
    };
    // "no form" scripts no error text at all; the load fails because no form is available.
    const Case cases[] = {
        {"update", true, "offline", {}, {}, "update"},
        {"load", true, {}, "bad form", {}, "load"},
        {"no form", false, {}, {}, {}, "load"},
        {"show", true, {}, {}, "cannot show", "show"},
    };
    for (const Case& c : cases) {
        SdkScript script = consentScript(ConsentStatus::Required, c.formAvailable);
        script.consent.updateError = c.update;
        script.consent.loadError = c.load;
        script.consent.showError = c.show;
        SdkScene s(script);
        ConsentSdk& sdk = consentSdk(s.scene);
        std::string failed;
        sdk.requestConsentInfoUpdate({}, [&](std::optional<SdkError> e) {
            if (e) failed = "update";
        });
        s.seconds(0.6);
        std::shared_ptr<ConsentForm> form;
        sdk.loadConsentForm([&](std::shared_ptr<ConsentForm> f, std::optional<SdkError> e) {
            // Loading goes ahead even after a failed update, so an earlier failure is kept and not
            // overwritten by a later one from this step.
            if (e) failed = failed.empty() ? "load" : failed;
            form = std::move(f);
        });
        s.seconds(0.6);
        // After a failed load there is no form, and the show step is skipped.
        if (form) form->show([&](std::optional<SdkError> e) {
            if (e) failed = "show";
        });
        // The show error is expected within 0.1 seconds, well under the 0.5 that the other two
        // steps take.
        s.seconds(0.1);
        EXPECT_EQ(failed, c.failingStep) << c.name;
        EXPECT_EQ(s.scene.findPath("ConsentForm"), nullptr) << c.name;
    }
}

}  // namespace
}  // namespace tb
