/*
 * Acts out a consent service from a script: each request is logged and its outcome delivered from
 * a queue at the end of a later frame. The expected order is update, load, show, because the
 * update is what makes a form available and the load is what yields one. Form objects carry no
 * state and pass show() to the SDK, which tracks the one form on screen and the consent status.
 */
#include <algorithm>

#include "engine/core/scene.h"
#include "services/ads/answer_queue.h"
#include "services/ads/scripted_sdks.h"
#include "services/ads/sdk_overlays.h"

namespace tb {
namespace {

const char* geographyName(DebugGeography g) {
    switch (g) {
        case DebugGeography::EEA: return "eea";
        case DebugGeography::NotEEA: return "notEea";
        case DebugGeography::Disabled: break;
    }
    return "disabled";
}

class ScriptedConsentSdk;

class ScriptedConsentForm : public ConsentForm {
public:
    explicit ScriptedConsentForm(ScriptedConsentSdk& sdk) : sdk_(sdk) {}
    void show(ConsentCompletion onDismissed) override;

private:
    ScriptedConsentSdk& sdk_;
};

class ScriptedConsentSdk : public ConsentSdk {
public:
    ScriptedConsentSdk(Scene& scene, ConsentScript script) : scene_(scene), script_(std::move(script)), answers_(scene) {}

    void requestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCompletion onDone) override {
        std::string line = "update geography=" + std::string(geographyName(parameters.debugSettings.geography)) +
                           " underAge=" + (parameters.tagForUnderAgeOfConsent ? "true" : "false") + " testDevices=";
        for (const std::string& id : parameters.debugSettings.testDeviceHashedIds) line += id + ",";
        if (line.back() == ',') line.pop_back();
        log_.push_back(line);
        answers_.after(script_.delay, [this, onDone = std::move(onDone)] {
            // A failed update leaves the status and form availability of an earlier one in place.
            if (script_.updateError) return onDone(SdkError{1, *script_.updateError});
            // Both fields are written before onDone runs, so the callback can already query them.
            status_ = script_.status;
            formAvailable_ = script_.formAvailable;
            onDone(std::nullopt);
        });
    }

    ConsentStatus consentStatus() const override { return status_; }
    bool isConsentFormAvailable() const override { return formAvailable_; }

    void loadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<SdkError>)> onLoaded) override {
        log_.push_back("form.load");
        answers_.after(script_.delay, [this, onLoaded = std::move(onLoaded)] {
            // Tests what the last successful update stored, not the script, so loading before an
            // update is refused even if the script offers a form.
            if (!formAvailable_) return onLoaded(nullptr, SdkError{2, "No consent form is available."});
            if (script_.loadError) return onLoaded(nullptr, SdkError{3, *script_.loadError});
            onLoaded(std::make_shared<ScriptedConsentForm>(*this), std::nullopt);
        });
    }

    const std::vector<std::string>& log() const override { return log_; }

    void showForm(ConsentCompletion onDismissed) {
        log_.push_back("form.show");
        answers_.after(0.0, [this, onDismissed = std::move(onDismissed)] {
            if (script_.showError) return onDismissed(SdkError{4, *script_.showError});
            // Checked on delivery: of two shows queued together, the first puts up its form and
            // the second gets this error.
            if (form_) return onDismissed(SdkError{5, "A consent form is already showing."});
            // Nothing is reported yet; onDismissed travels with the form's buttons until one is
            // pressed.
            form_ = sdk_overlays::consentForm(scene_, [this, onDismissed](bool consented) { choose(consented, onDismissed); });
        });
    }

    void endOfFrame(Scene&) override { answers_.deliverDue(); }

private:
    void choose(bool consented, const ConsentCompletion& onDismissed) {
        if (!form_) return;  // a second press in the same frame
        log_.push_back(consented ? "form.consent" : "form.decline");
        scene_.destroy(*form_);
        // Emptying the handle makes a second press return early and lets another form be shown.
        form_ = nullptr;
        // Obtained means that the user has answered, so declining sets it too; which answer it was
        // appears only in the log.
        status_ = ConsentStatus::Obtained;
        answers_.after(0.0, [onDismissed] { onDismissed(std::nullopt); });
    }

    Scene& scene_;
    ConsentScript script_;
    AnswerQueue answers_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    Handle<SceneObject> form_;
    std::vector<std::string> log_;
};

void ScriptedConsentForm::show(ConsentCompletion onDismissed) { sdk_.showForm(std::move(onDismissed)); }

}  // namespace

std::unique_ptr<ConsentSdk> makeScriptedConsentSdk(Scene& scene, ConsentScript script) {
    return std::make_unique<ScriptedConsentSdk>(scene, std::move(script));
}

}  // namespace tb
