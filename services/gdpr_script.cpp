/*
 * Runs the consent flow as a chain of SDK callbacks: the info update leads to loading the form,
 * loading to showing it, and its dismissal to finish(), which starts the ads and calls the splash.
 * Each step either hands control on or ends the flow, so a new branch has to reach finish() or the
 * offline exit, or nothing here calls the splash. The callbacks capture a Handle rather than a
 * bare this and do nothing once the behaviour is gone.
 */
#include "services/gdpr_script.h"

#include "engine/core/handle.h"
#include "engine/core/late_binding.h"
#include "engine/core/scene.h"
#include "platform/log.h"
#include "services/google_admob_controller.h"
#include "services/internetcheckscript.h"

namespace tb {

void GDPRScript::reflect(Reflection<GDPRScript>& r) {
    r.field("testDeviceHashedId", &GDPRScript::testDeviceHashedId);
    r.property<GDPRScript, bool>("formLoaded", [](const GDPRScript& g) { return g._consentForm != nullptr; });
}

void GDPRScript::awake() {
    ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    if (kDebugSettings) parameters.debugSettings = {DebugGeography::EEA, {testDeviceHashedId}};
    Handle<GDPRScript> self(this);
    consentSdk(scene()).requestConsentInfoUpdate(parameters, [self](std::optional<SdkError> error) {
        if (self) self->consentInfoUpdated(error);
    });
}

void GDPRScript::consentInfoUpdated(const std::optional<SdkError>& error) {
    // Tested before the error: an offline update may report one too, and that branch would request
    // ads without a network.
    if (!networkReachable(scene())) {
        if (Component* splash = liveInstance(scene(), "loader")) callReflected(*splash, "gotomainmenufromGDPR");
        return;
    }
    if (error) {
        logError("Error updating consent info: " + error->message);
        return finish();
    }
    ConsentSdk& sdk = consentSdk(scene());
    // A status other than NotRequired loads the form, but formLoaded() shows it only for Required.
    if (sdk.consentStatus() != ConsentStatus::NotRequired && sdk.isConsentFormAvailable()) {
        Handle<GDPRScript> self(this);
        sdk.loadConsentForm([self](std::shared_ptr<ConsentForm> form, std::optional<SdkError> loadError) {
            if (self) self->formLoaded(std::move(form), loadError);
        });
        return;
    }
    finish();
}

void GDPRScript::formLoaded(std::shared_ptr<ConsentForm> form, const std::optional<SdkError>& error) {
    if (error || !form) {
        logError("Error loading consent form: " + (error ? error->message : std::string("no form")));
        return finish();
    }
    // The member keeps the form alive after this call returns, while it is on screen.
    _consentForm = std::move(form);
    if (consentSdk(scene()).consentStatus() != ConsentStatus::Required) return finish();
    Handle<GDPRScript> self(this);
    _consentForm->show([self](std::optional<SdkError> showError) {
        if (self) self->formDismissed(showError);
    });
}

void GDPRScript::formDismissed(const std::optional<SdkError>& error) {
    if (error) logError("Error showing consent form: " + error->message);
    finish();
}

void GDPRScript::finish() {
    if (GoogleAdMobController::Instance) GoogleAdMobController::Instance->calladfromconsent();
    if (Component* splash = liveInstance(scene(), "loader")) callReflected(*splash, "callwithdelay");
}

}  // namespace tb
