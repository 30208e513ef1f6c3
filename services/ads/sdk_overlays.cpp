#include "services/ads/sdk_overlays.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"

namespace tb::sdk_overlays {
namespace {

const Color kDim{0.0f, 0.0f, 0.0f, 0.72f};
const Color kPaper{0.97f, 0.97f, 0.98f, 1.0f};
const Color kInk{0.13f, 0.14f, 0.17f, 1.0f};
const Color kMutedInk{0.38f, 0.40f, 0.45f, 1.0f};
const Color kAccent{0.10f, 0.45f, 0.91f, 1.0f};
const Color kDecline{0.45f, 0.47f, 0.52f, 1.0f};
const Color kAdBadge{0.98f, 0.76f, 0.18f, 1.0f};

SceneObject& canvasRoot(Scene& scene, const std::string& name, int order) {
    SceneObject& root = scene.createObject(name);
    root.add<Canvas>().sortingOrder = order;
    return root;
}

// A panel filling its parent that takes every touch, so nothing below reacts.
Image& blocker(SceneObject& parent, const std::string& name, Color color) {
    Image& image = parent.addChild(name).add<Image>();
    ui::place(image.object(), {0, 0}, {1, 1});
    image.color = color;
    return image;
}

// One point serves as both anchors, so `size` is the full size of the box and `position` its
// offset from that point. Anchor {0.5, 1} with y -110 puts the middle of the box 110 units below
// the parent's top edge.
Text& placedLabel(SceneObject& parent, const std::string& name, const std::string& text, Vec2 anchor, Vec2 position,
                  Vec2 size, int fontSize, Color color, bool bold = false,
                  TextAnchor alignment = TextAnchor::MiddleCenter) {
    SceneObject& holder = parent.addChild(name);
    ui::place(holder, anchor, anchor, position, size);
    return ui::label(holder, "Text", text, fontSize, color, alignment, bold);
}

// Anchors run from 0 at the bottom to 1 at the top, centred across the width.
Vec2 anchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top: return {0.5f, 1.0f};
        case AdPosition::Bottom: return {0.5f, 0.0f};
        case AdPosition::Center: break;
    }
    return {0.5f, 0.5f};
}

Vec2 cornerOf(AdChoicesPlacement placement) {
    switch (placement) {
        case AdChoicesPlacement::TopLeft: return {0.0f, 1.0f};
        case AdChoicesPlacement::BottomLeft: return {0.0f, 0.0f};
        case AdChoicesPlacement::BottomRight: return {1.0f, 0.0f};
        case AdChoicesPlacement::TopRight: break;
    }
    return {1.0f, 1.0f};
}

}  // namespace

SceneObject& consentForm(Scene& scene, std::function<void(bool consented)> onChoice) {
    SceneObject& root = canvasRoot(scene, "ConsentForm", kConsentFormOrder);
    blocker(root, "Backdrop", kDim);
    SceneObject& sheet = root.addChild("Sheet");
    ui::place(sheet, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900, 1100});
    ui::roundedImage(sheet, kPaper);
    placedLabel(sheet, "Title", "Your privacy", {0.5f, 1.0f}, {0, -110}, {800, 110}, 64, kInk, true);
    placedLabel(sheet, "Body",
                "We and our partners use data from this device to show ads and to measure them. "
                "You may consent to personalised ads or decline and see ads that are not personalised. "
                "You can change your choice later.",
                {0.5f, 0.5f}, {0, 60}, {780, 560}, 38, kMutedInk, false, TextAnchor::UpperLeft);
    // Builds one handler per button, each with its own copy of onChoice, since the parameter is
    // gone by the time a button is pressed.
    auto choose = [onChoice](bool consented) { return [onChoice, consented] { onChoice(consented); }; };
    ui::button(sheet, "Consent", "Consent", {0.5f, 0.0f}, {0, 290}, {760, 140}, kAccent)
        .onClick.addListener(choose(true));
    ui::button(sheet, "DoNotConsent", "Do not consent", {0.5f, 0.0f}, {0, 120}, {760, 140}, kDecline)
        .onClick.addListener(choose(false));
    return root;
}

VideoView rewardedVideo(Scene& scene, std::function<void()> onClose, std::function<void()> onLearnMore) {
    SceneObject& root = canvasRoot(scene, "RewardedVideo", AdSdk::kVideoOrder);
    blocker(root, "Screen", Color{0.05f, 0.06f, 0.09f, 1.0f});
    SceneObject& stage = root.addChild("Stage");
    ui::place(stage, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {960, 540});
    ui::roundedImage(stage, Color{0.22f, 0.36f, 0.62f, 1.0f});
    placedLabel(stage, "Caption", "Test video ad", {0.5f, 0.5f}, {}, {900, 120}, 64, Color::white(), true);
    // Starts empty; the caller writes the remaining seconds through the returned view.
    Text& countdown = placedLabel(root, "Countdown", "", {0.0f, 1.0f}, {160, -110}, {240, 110}, 56,
                                  Color::white(), true);
    // Present from the start, so the user can leave before the video has ended.
    ui::button(root, "Close", "X", {1.0f, 1.0f}, {-100, -110}, {130, 130}, Color{0.3f, 0.3f, 0.34f, 1.0f}, 60)
        .onClick.addListener(std::move(onClose));
    ui::button(root, "LearnMore", "Learn more", {0.5f, 0.0f}, {0, 300}, {600, 140}, kAccent)
        .onClick.addListener(std::move(onLearnMore));
    return {root, countdown};
}

// Adds no blocker of its own: the panel that the app keeps one order below takes the touches
// around the card.
SceneObject& nativeCard(Scene& scene, const NativeTemplateStyle& style, AdPosition position,
                        const NativeAdOptions& options, std::function<void()> onCallToAction) {
    SceneObject& root = canvasRoot(scene, "NativeAd", AdSdk::kNativeOrder);
    // Any id other than "small" gives the medium card, an unknown or empty one included.
    const bool medium = style.templateId != "small";
    const bool portraitMedia = options.mediaAspectRatio == MediaAspectRatio::Portrait;
    // Portrait media makes only the medium card taller; the small one has no media area.
    const Vec2 size = medium ? Vec2{900, portraitMedia ? 1250.0f : 1000.0f} : Vec2{900, 300};
    const Vec2 anchor = anchorOf(position);
    SceneObject& card = root.addChild("Card");
    // Shifts the card by half its height so that it ends flush with the chosen edge. For a height
    // of 1000, the top anchor gives (0.5 - 1) * 1000 = -500, the bottom one +500 and the centre 0.
    ui::place(card, anchor, anchor, {0, (0.5f - anchor.y) * size.y}, size);
    ui::roundedImage(card, kPaper);

    SceneObject& icon = card.addChild("Icon");
    ui::place(icon, {0, 1}, {0, 1}, {110, -110}, {150, 150});
    ui::roundedImage(icon, Color{0.95f, 0.45f, 0.30f, 1.0f});
    placedLabel(card, "Headline", "Bubble Garden", {0, 1}, {470, -80}, {560, 80}, 46, kInk, true,
                TextAnchor::MiddleLeft);
    placedLabel(card, "Body", "Pop, sort and relax in a hundred calm gardens.", {0, 1}, {470, -175}, {560, 110}, 32,
                kMutedInk, false, TextAnchor::MiddleLeft);
    SceneObject& badge = card.addChild("AdBadge");
    ui::place(badge, cornerOf(options.adChoicesPlacement), cornerOf(options.adChoicesPlacement), {}, {90, 54});
    // With the pivot on the same corner as the anchor, a zero offset keeps the whole badge inside
    // the card; a central pivot would leave three quarters of it outside.
    RectTransform::of(badge).pivot = cornerOf(options.adChoicesPlacement);
    ui::roundedImage(badge, kAdBadge);
    ui::label(badge, "Text", "Ad", 30, kInk, TextAnchor::MiddleCenter, true);
    if (medium) {
        SceneObject& media = card.addChild("Media");
        // The anchors stretch with the card, so the negative size is an inset: a 900 by 1000 card
        // gets an 820 by 440 area, with 300 units above it for the icon and texts and 260 below
        // for the button. The portrait card's extra 250 units all go to the media.
        ui::place(media, {0, 0}, {1, 1}, {0, -20}, {-80, -560});
        ui::roundedImage(media, Color{0.55f, 0.78f, 0.62f, 1.0f});
    }
    ui::button(card, "CallToAction", "Install", {0.5f, 0.0f}, {0, 100}, {medium ? 800.0f : 360.0f, 120}, kAccent)
        .onClick.addListener(std::move(onCallToAction));
    return root;
}

SceneObject& bannerStrip(Scene& scene, AdSize size, AdPosition position) {
    SceneObject& root = canvasRoot(scene, "AdBanner", AdSdk::kBannerOrder);
    const Canvas& canvas = *root.get<Canvas>();
    // The size arrives in screen pixels but the layout counts canvas units: 1080 pixels at a scale
    // of 2 become 540 units. A scale of zero or less is taken as 1, which avoids dividing by zero.
    const float scale = canvas.scaleFactor() > 0.0f ? canvas.scaleFactor() : 1.0f;
    const Vec2 anchor = anchorOf(position);
    SceneObject& strip = root.addChild("Strip");
    ui::place(strip, {0.5f, anchor.y}, {0.5f, anchor.y}, {}, {static_cast<float>(size.width) / scale,
                                                            static_cast<float>(size.height) / scale});
    // The pivot follows the anchor's height, so a strip at the top or bottom grows inwards from
    // that edge instead of straddling it.
    RectTransform::of(strip).pivot = {0.5f, anchor.y};
    strip.add<Image>().color = Color{0.16f, 0.17f, 0.21f, 1.0f};
    ui::label(strip, "Text", "Test banner ad", 36, Color::white(), TextAnchor::MiddleCenter, true);
    return root;
}

}  // namespace tb::sdk_overlays
