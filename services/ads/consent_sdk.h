#pragma once
// The consent SDK: asks whether the user must give consent to data use in
// their region, and shows the consent form when they must.
//
// Requests never answer inside the call: every completion runs on a later
// frame of the scene's main loop. Every request is recorded in log(), in
// order, for tests and the automation driver.
//
//   consentSdk(scene).requestConsentInfoUpdate(parameters, [](std::optional<SdkError> error) { ... });
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_system.h"
#include "services/ads/sdk_error.h"

namespace tb {

class Scene;

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// Where the SDK pretends the device is, on the test devices only.
enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings debugSettings;
};

using ConsentCompletion = std::function<void(std::optional<SdkError>)>;

// A loaded form: shown full screen above everything until the user chooses.
class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    // `onDismissed` runs once the user has chosen (the status is then
    // Obtained), or with an error when the form cannot be shown.
    virtual void show(ConsentCompletion onDismissed) = 0;
};

class ConsentSdk : public SceneSystem {
public:
    virtual void requestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCompletion onDone) = 0;
    // Unknown until an update has completed.
    virtual ConsentStatus consentStatus() const = 0;
    virtual bool isConsentFormAvailable() const = 0;
    virtual void loadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<SdkError>)> onLoaded) = 0;
    virtual const std::vector<std::string>& log() const = 0;
};

// The scene's consent SDK; a scripted one with the default script (consent
// not required) when none was installed.
ConsentSdk& consentSdk(Scene& scene);

}  // namespace tb
