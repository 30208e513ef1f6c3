#pragma once
// Consent and ad SDKs that follow a script of outcomes and delays instead of
// asking a network: what the app runs with on the desktop and in tests. They
// draw real forms and ads (see sdk_overlays.h) and never leave the process.
#include <memory>

#include "services/ads/ad_sdk.h"
#include "services/ads/consent_sdk.h"
#include "services/ads/sdk_script.h"

namespace tb {

class Scene;

// Installs both in the scene. Call it before anything asks for an SDK:
// false (and nothing changes) when the scene already has one.
bool installScriptedSdks(Scene& scene, const SdkScript& script);

std::unique_ptr<ConsentSdk> makeScriptedConsentSdk(Scene& scene, ConsentScript script);
std::unique_ptr<AdSdk> makeScriptedAdSdk(Scene& scene, AdsScript script);

}  // namespace tb
