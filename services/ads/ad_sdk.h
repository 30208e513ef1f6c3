#pragma once
// The mobile ad SDK: rewarded videos, a native overlay ad and a banner.
//
// Requests never answer inside the call: loads, shows and their events run
// on a later frame of the scene's main loop. Every request is recorded in
// log(), in order, for tests and the automation driver. Ads are drawn by
// the SDK itself, above the app's interface (see the overlay orders).
//
//   adSdk(scene).loadRewarded(unitId, AdRequest{}, [](std::shared_ptr<RewardedAd> ad, std::optional<SdkError> e) {...});
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_system.h"
#include "services/ads/sdk_error.h"

namespace tb {

class Scene;
struct Screen;

enum class AdapterState { NotReady, Ready };
// Mediation adapter name -> its state.
using InitializationStatus = std::map<std::string, AdapterState>;

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

// Targeting of one request; the app sends it empty.
struct AdRequest {};

struct Reward {
    std::string type;
    double amount = 0.0;
};

// What an impression earned.
struct AdValue {
    long long micros = 0;
    std::string currencyCode;
};

enum class AdPosition { Top, Center, Bottom };

struct AdSize {
    int width = 0;   // screen pixels
    int height = 0;  // screen pixels
    // Full screen width, the strip height that suits the screen's orientation.
    static AdSize anchoredAdaptiveFullWidth(const Screen& screen);
};

enum class MediaAspectRatio { Any, Landscape, Portrait, Square };
enum class AdChoicesPlacement { TopLeft, TopRight, BottomLeft, BottomRight };

struct NativeAdOptions {
    MediaAspectRatio mediaAspectRatio = MediaAspectRatio::Any;
    AdChoicesPlacement adChoicesPlacement = AdChoicesPlacement::TopRight;
};

// "small" (a strip) or "medium" (a card with a media area).
struct NativeTemplateStyle {
    std::string templateId = "medium";
};

// Callbacks the app sets on an ad; any may be empty.
struct FullScreenAdEvents {
    std::function<void()> onOpened, onClosed, onImpression, onClicked;
    std::function<void(const SdkError&)> onFailedToShow;
    std::function<void(const AdValue&)> onPaid;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    FullScreenAdEvents events;
    // Plays the video full screen. The reward is earned when it has played
    // to the end; closing it earlier earns nothing. An ad plays once.
    virtual void show(std::function<void(const Reward&)> onUserEarnedReward) = 0;
    virtual void destroy() = 0;
};

class NativeOverlayAd {
public:
    virtual ~NativeOverlayAd() = default;
    FullScreenAdEvents events;  // onClosed: the user came back from the ad's page
    // Shows the ad as a card in that style at that place (again after hide()).
    virtual void render(const NativeTemplateStyle& style, AdPosition position) = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    std::function<void()> onLoaded;
    std::function<void(const SdkError&)> onLoadFailed;
    // Shows the strip once an ad has arrived.
    virtual void load(const AdRequest& request) = 0;
    virtual void destroy() = 0;
};

using RewardedLoaded = std::function<void(std::shared_ptr<RewardedAd>, std::optional<SdkError>)>;
using NativeLoaded = std::function<void(std::shared_ptr<NativeOverlayAd>, std::optional<SdkError>)>;

class AdSdk : public SceneSystem {
public:
    // Canvas orders of what the SDK draws: above every app canvas (the app
    // puts a panel behind the native ad at kNativeOrder - 1).
    static constexpr int kBannerOrder = 1'000'000;
    static constexpr int kNativeOrder = 1'000'010;
    static constexpr int kVideoOrder = 1'000'020;

    virtual void initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
    virtual void setRequestConfiguration(const RequestConfiguration& configuration) = 0;
    // An ad, or an error when there is no fill.
    virtual void loadRewarded(const std::string& unitId, const AdRequest& request, RewardedLoaded onLoaded) = 0;
    virtual void loadNativeOverlay(const std::string& unitId, const AdRequest& request, const NativeAdOptions& options,
                                   NativeLoaded onLoaded) = 0;
    virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    virtual const std::vector<std::string>& log() const = 0;
};

// The scene's ad SDK; a scripted one with the default script (every ad
// fills, videos reward) when none was installed.
AdSdk& adSdk(Scene& scene);

}  // namespace tb
