#pragma once
// The consent flow, once per app run, started when the behaviour is created:
// asks the consent SDK whether consent is needed, shows the form when it is,
// then starts the ads (GoogleAdMobController::calladfromconsent) and lets the
// splash finish (loader.callwithdelay, reached by class name). Offline at the
// answer the splash is skipped at once (loader.gotomainmenufromGDPR) and no
// ad is loaded. An SDK error is logged and the flow finishes as if consent
// were settled: ads are then not personalised, and the app leaves the splash.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "services/ads/consent_sdk.h"

namespace tb {

class GDPRScript : public Behaviour {
public:
#ifdef TOYBOX_RELEASE
    static constexpr bool kDebugSettings = false;
#else
    static constexpr bool kDebugSettings = true;  // the form can be tried on the test device
#endif

    std::shared_ptr<ConsentForm> _consentForm;
    // The test device whose consent form shows as in the European Economic
    // Area (32 hexadecimal digits); used by builds other than releases.
    std::string testDeviceHashedId = "C7E19B42D05A4F8E96B3A1D27F4E0C58";

    static void reflect(Reflection<GDPRScript>& r);

    void awake() override;

private:
    void consentInfoUpdated(const std::optional<SdkError>& error);
    void formLoaded(std::shared_ptr<ConsentForm> form, const std::optional<SdkError>& error);
    void formDismissed(const std::optional<SdkError>& error);
    void finish();
};

}  // namespace tb
