/*
 * Plays an ad network from a script of outcomes: requests are logged, and their results wait in
 * one answer queue that endOfFrame() empties before it advances the running video. Rewarded ads
 * pass show() on to the SDK, which holds the single video slot they share. Native ads and banners
 * keep the handle of their own overlay and replace or remove it themselves. Ads refer back to the
 * SDK by plain reference, so it has to outlive them. Queued work holds a shared pointer to its ad,
 * which therefore lives until the answer has run.
 */
#include <cmath>
#include <optional>

#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "services/ads/answer_queue.h"
#include "services/ads/scripted_sdks.h"
#include "services/ads/sdk_overlays.h"

namespace tb {
namespace {

// Runs a copy, so a handler may replace itself or drop its ad while it runs.
void fire(const std::function<void()>& handler) {
    if (auto copy = handler) copy();
}

const char* positionName(AdPosition p) {
    switch (p) {
        case AdPosition::Top: return "top";
        case AdPosition::Center: return "center";
        case AdPosition::Bottom: break;
    }
    return "bottom";
}

class ScriptedAdSdk;

// Holds just the unit id and two flags; the SDK reads the flags when the queued show is delivered,
// so a destroy() made in between still counts. Must be owned by a shared_ptr, as show() calls
// shared_from_this().
class ScriptedRewardedAd : public RewardedAd, public std::enable_shared_from_this<ScriptedRewardedAd> {
public:
    ScriptedRewardedAd(ScriptedAdSdk& sdk, std::string unitId) : sdk_(sdk), unitId_(std::move(unitId)) {}
    void show(std::function<void(const Reward&)> onUserEarnedReward) override;
    void destroy() override;

    const std::string& unitId() const { return unitId_; }
    // Set when the video starts, not when show() is called: two calls in a row are both queued,
    // and the second is refused on delivery.
    bool shown = false;
    bool destroyed = false;

private:
    ScriptedAdSdk& sdk_;
    std::string unitId_;
};

class ScriptedNativeAd : public NativeOverlayAd, public std::enable_shared_from_this<ScriptedNativeAd> {
public:
    ScriptedNativeAd(ScriptedAdSdk& sdk, std::string unitId, NativeAdOptions options)
        : sdk_(sdk), unitId_(std::move(unitId)), options_(options) {}
    void render(const NativeTemplateStyle& style, AdPosition position) override;
    void hide() override;
    void destroy() override;

private:
    void removeCard();
    ScriptedAdSdk& sdk_;
    std::string unitId_;
    NativeAdOptions options_;
    // Empty before the first render() and after hide() or destroy().
    Handle<SceneObject> card_;
    bool impressed_ = false;
    bool destroyed_ = false;
};

class ScriptedBanner : public BannerView, public std::enable_shared_from_this<ScriptedBanner> {
public:
    ScriptedBanner(ScriptedAdSdk& sdk, std::string unitId, AdSize size, AdPosition position)
        : sdk_(sdk), unitId_(std::move(unitId)), size_(size), position_(position) {}
    void load(const AdRequest& request) override;
    void destroy() override;

private:
    ScriptedAdSdk& sdk_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    Handle<SceneObject> strip_;
    bool destroyed_ = false;
};

// Queued answers capture `this` without a check, which relies on the queue being a member: they
// cannot wait longer than the SDK exists.
class ScriptedAdSdk : public AdSdk {
public:
    ScriptedAdSdk(Scene& scene, AdsScript script) : scene_(scene), script_(std::move(script)), answers_(scene) {}

    void initialize(std::function<void(const InitializationStatus&)> onComplete) override {
        log_.push_back("initialize");
        InitializationStatus status(script_.adapters.begin(), script_.adapters.end());
        answers_.after(0.0, [onComplete = std::move(onComplete), status] {
            if (onComplete) onComplete(status);
        });
    }

    void setRequestConfiguration(const RequestConfiguration& configuration) override {
        std::string line = "configure testDevices=";
        for (const std::string& id : configuration.testDeviceIds) line += id + ",";
        // Ids a and b give "testDevices=a,b"; with no ids the line ends in "=" and nothing is
        // removed.
        if (line.back() == ',') line.pop_back();
        log_.push_back(line);
    }

    void loadRewarded(const std::string& unitId, const AdRequest&, RewardedLoaded onLoaded) override {
        log_.push_back("rewarded.load " + unitId);
        answers_.after(script_.delay, [this, unitId, onLoaded = std::move(onLoaded)] {
            if (!script_.rewardedFills) return onLoaded(nullptr, noFill());
            onLoaded(std::make_shared<ScriptedRewardedAd>(*this, unitId), std::nullopt);
        });
    }

    void loadNativeOverlay(const std::string& unitId, const AdRequest&, const NativeAdOptions& options,
                           NativeLoaded onLoaded) override {
        log_.push_back("native.load " + unitId);
        answers_.after(script_.delay, [this, unitId, options, onLoaded = std::move(onLoaded)] {
            if (!script_.nativeFills) return onLoaded(nullptr, noFill());
            onLoaded(std::make_shared<ScriptedNativeAd>(*this, unitId, options), std::nullopt);
        });
    }

    std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position) override {
        log_.push_back("banner.create " + unitId + " " + std::to_string(size.width) + "x" +
                       std::to_string(size.height) + " " + positionName(position));
        // Returned at once with nothing drawn, so the app can set the banner's callbacks before it
        // calls load().
        return std::make_shared<ScriptedBanner>(*this, unitId, size, position);
    }

    const std::vector<std::string>& log() const override { return log_; }

    void endOfFrame(Scene&) override {
        // Answers go first, so a video started by one of them meets playVideo() in the same frame,
        // where the frame check keeps that frame's time from being deducted.
        answers_.deliverDue();
        playVideo();
    }

    // ---- for the ads ----
    Scene& scene() { return scene_; }
    const AdsScript& script() const { return script_; }
    AnswerQueue& answers() { return answers_; }
    void record(std::string line) { log_.push_back(std::move(line)); }

    // Whether the ad may play is decided in the queued answer, not here, so the state that counts
    // is that of the later frame.
    void showRewarded(const std::shared_ptr<ScriptedRewardedAd>& ad, std::function<void(const Reward&)> onReward) {
        record("rewarded.show " + ad->unitId());
        answers_.after(0.0, [this, ad, onReward = std::move(onReward)] {
            std::optional<std::string> refusal;
            // The first reason that applies is the one reported. A refusal leaves `shown`
            // untouched, so an ad turned away because another was playing can be shown later.
            if (ad->destroyed) refusal = "The ad has been destroyed.";
            else if (ad->shown) refusal = "The ad has already been shown.";
            else if (video_) refusal = "Another ad is showing.";
            else if (script_.rewardedShow == VideoOutcome::Fail) refusal = "The ad failed to show.";
            if (refusal) {
                record("rewarded.failed " + ad->unitId());
                if (auto failed = ad->events.onFailedToShow) failed(SdkError{6, *refusal});
                return;
            }
            ad->shown = true;
            sdk_overlays::VideoView view = sdk_overlays::rewardedVideo(
                scene_, [this] { endVideo(false); }, [this] {
                    if (video_) fire(video_->ad->events.onClicked);
                });
            // Must be set before showCountdown(), which reads video_ without checking it.
            video_ = PlayingVideo{ad, onReward, script_.videoSeconds, view, scene_.clock().frameCount()};
            showCountdown();
            fire(ad->events.onOpened);
            fire(ad->events.onImpression);
            if (auto paid = ad->events.onPaid) paid(AdValue{1500, "USD"});
        });
    }

private:
    static SdkError noFill() { return SdkError{3, "No fill."}; }

    struct PlayingVideo {
        std::shared_ptr<ScriptedRewardedAd> ad;
        std::function<void(const Reward&)> onReward;
        double remaining;
        sdk_overlays::VideoView view;
        std::int64_t startedInFrame;
    };

    void playVideo() {
        if (!video_ || video_->startedInFrame == scene_.clock().frameCount()) return;
        video_->remaining -= scene_.clock().unscaledDeltaTime();
        const bool leavesHalfway = script_.rewardedShow == VideoOutcome::Close;
        // A scripted early exit: with a 10 second video it ends unrewarded once 5 seconds or less
        // remain.
        if (leavesHalfway && video_->remaining <= script_.videoSeconds / 2.0) return endVideo(false);
        // The small tolerance absorbs the rounding error of repeated subtraction, which could
        // otherwise keep the video up for one more frame.
        if (video_->remaining <= 1e-6) return endVideo(true);
        showCountdown();
    }

    void showCountdown() {
        // Rounds up, so 4.2 seconds left reads "5" and "0" is not shown while time remains; the
        // tolerance keeps 5.0000001 from reading "6".
        if (video_->view.countdown)
            video_->view.countdown->text = std::to_string(static_cast<int>(std::ceil(video_->remaining - 1e-6)));
    }

    // The one way out for a playing video, reached from the close button and from playVideo().
    // With no video playing it does nothing, so a repeated press is harmless.
    void endVideo(bool rewarded) {
        if (!video_) return;
        // The slot is emptied before any handler runs, and the local copy keeps the ad alive until
        // onClosed has returned.
        PlayingVideo ended = std::move(*video_);
        video_.reset();
        if (ended.view.root) scene_.destroy(*ended.view.root);
        // The reward comes before onClosed, so the app already knows on closing whether it was
        // earned.
        if (rewarded) {
            record("rewarded.reward " + ended.ad->unitId());
            if (ended.onReward) ended.onReward(Reward{"reward", 1.0});
        }
        record("rewarded.closed " + ended.ad->unitId());
        fire(ended.ad->events.onClosed);
    }

    Scene& scene_;
    AdsScript script_;
    AnswerQueue answers_;
    // At most one video across all rewarded ads; empty when none is playing.
    std::optional<PlayingVideo> video_;
    std::vector<std::string> log_;
};

void ScriptedRewardedAd::show(std::function<void(const Reward&)> onUserEarnedReward) {
    sdk_.showRewarded(shared_from_this(), std::move(onUserEarnedReward));
}

void ScriptedRewardedAd::destroy() {
    // Only marks the ad: a show still in the queue will be refused, but a video already playing
    // runs on.
    destroyed = true;
    sdk_.record("rewarded.destroy " + unitId_);
}

void ScriptedNativeAd::render(const NativeTemplateStyle& style, AdPosition position) {
    sdk_.record("native.render " + unitId_ + " " + style.templateId + " " + positionName(position));
    // The request is logged even for a destroyed ad, but nothing is drawn.
    if (destroyed_) return;
    // Takes down the previous card, so rendering again moves or restyles the ad instead of
    // stacking a second card.
    removeCard();
    auto self = shared_from_this();
    // The click handler holds `self`, so the ad stays alive behind its card even if the app drops
    // its own pointer.
    card_ = sdk_overlays::nativeCard(sdk_.scene(), style, position, options_, [this, self] {
        sdk_.record("native.click " + unitId_);
        fire(events.onClicked);
        fire(events.onOpened);
        // The ad's page opens and the user comes back.
        sdk_.answers().after(0.0, [self] { fire(self->events.onClosed); });
    });
    // Impression and payment are reported once per ad, however often it is hidden and rendered
    // again.
    if (!impressed_) {
        impressed_ = true;
        sdk_.answers().after(0.0, [self] {
            fire(self->events.onImpression);
            if (auto paid = self->events.onPaid) paid(AdValue{800, "USD"});
        });
    }
}

void ScriptedNativeAd::hide() {
    sdk_.record("native.hide " + unitId_);
    removeCard();
}

void ScriptedNativeAd::destroy() {
    sdk_.record("native.destroy " + unitId_);
    removeCard();
    destroyed_ = true;
}

void ScriptedNativeAd::removeCard() {
    if (card_) sdk_.scene().destroy(*card_);
    // Cleared so that hide() followed by destroy() does not destroy the same card twice.
    card_ = nullptr;
}

void ScriptedBanner::load(const AdRequest&) {
    sdk_.record("banner.load " + unitId_);
    auto self = shared_from_this();
    sdk_.answers().after(sdk_.script().delay, [this, self] {
        // destroy() may arrive while the load is waiting; then no strip appears and onLoaded stays
        // silent.
        if (destroyed_) return;
        // A repeated load replaces the strip of the one before.
        if (strip_) sdk_.scene().destroy(*strip_);
        strip_ = sdk_overlays::bannerStrip(sdk_.scene(), size_, position_);
        fire(onLoaded);
    });
}

void ScriptedBanner::destroy() {
    sdk_.record("banner.destroy " + unitId_);
    destroyed_ = true;
    if (strip_) sdk_.scene().destroy(*strip_);
    strip_ = nullptr;
}

}  // namespace

std::unique_ptr<AdSdk> makeScriptedAdSdk(Scene& scene, AdsScript script) {
    return std::make_unique<ScriptedAdSdk>(scene, std::move(script));
}

}  // namespace tb
