#pragma once
// What the scripted SDKs draw: each piece is a top-level object with its own
// canvas above the app's interface, destroyed by the SDK when it goes.
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "services/ads/ad_sdk.h"

namespace tb {

class Scene;
class SceneObject;
class Text;

namespace sdk_overlays {

inline constexpr int kConsentFormOrder = 1'000'100;  // above every ad

// The full-screen consent form: a title, a short text and the two choices.
SceneObject& consentForm(Scene& scene, std::function<void(bool consented)> onChoice);

struct VideoView {
    Handle<SceneObject> root;
    Handle<Text> countdown;  // seconds left
};
// A full-screen video with its countdown, a close button and a "learn more" link.
VideoView rewardedVideo(Scene& scene, std::function<void()> onClose, std::function<void()> onLearnMore);

// The native ad as a card in the template's look at that place of the screen.
SceneObject& nativeCard(Scene& scene, const NativeTemplateStyle& style, AdPosition position,
                        const NativeAdOptions& options, std::function<void()> onCallToAction);

// The banner strip.
SceneObject& bannerStrip(Scene& scene, AdSize size, AdPosition position);

}  // namespace sdk_overlays
}  // namespace tb
