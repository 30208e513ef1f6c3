#pragma once
// The outcomes and delays the scripted consent and ad SDKs answer with. The
// same JSON shape serves tests and the app's --services file:
//
//   {"consent": {"status": "required", "formAvailable": true, "updateError": null,
//                "loadError": null, "showError": null, "delay": 0.3},
//    "ads": {"rewarded": "fill", "rewardedShow": "reward", "native": "fill",
//            "videoSeconds": 5, "delay": 0.3, "adapters": {"toybox": "ready"}}}
//
// Every key may be left out (its default below stands); an error key holds
// the error's message or null for none.
#include <optional>
#include <string>
#include <vector>
#include <utility>

#include <nlohmann/json.hpp>

#include "services/ads/ad_sdk.h"
#include "services/ads/consent_sdk.h"

namespace tb {

struct ConsentScript {
    ConsentStatus status = ConsentStatus::NotRequired;  // after the update
    bool formAvailable = false;
    std::optional<std::string> updateError, loadError, showError;
    double delay = 0.3;  // seconds before each answer
};

// How a shown video ends: played to the end (reward), left halfway by the
// viewer (close), or not shown at all (fail).
enum class VideoOutcome { Reward, Close, Fail };

struct AdsScript {
    bool rewardedFills = true;
    VideoOutcome rewardedShow = VideoOutcome::Reward;
    bool nativeFills = true;
    double videoSeconds = 5.0;
    double delay = 0.3;  // seconds before each load answers
    std::vector<std::pair<std::string, AdapterState>> adapters{{"toybox", AdapterState::Ready}};
};

struct SdkScript {
    ConsentScript consent;
    AdsScript ads;
};

// Reads the "consent" and "ads" objects of `config` (other keys are not
// ours). On a bad key or value: nullopt, and `error` says which.
std::optional<SdkScript> readSdkScript(const nlohmann::json& config, std::string& error);

}  // namespace tb
