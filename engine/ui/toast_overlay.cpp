/*
 * Draws the device's current toast message as a rounded pill with centred text near the bottom of
 * the screen. Each draw asks the device for the message and the time it was shown, and works out
 * fade, size and position from these, so the overlay keeps no toast state of its own. The pill is
 * added to the list before the glyphs so that the text lies over it.
 */
#include "engine/ui/toast_overlay.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text_layout.h"
#include "platform/device_services.h"

namespace tb {
namespace {

// Sizes at the 1080x1920 reference, scaled with the screen.
constexpr float kFontSize = 40.0f;
constexpr float kPaddingX = 52.0f;
constexpr float kPaddingY = 30.0f;
constexpr float kMaxWidthFraction = 0.8f;
constexpr float kBottomFraction = 0.12f;   // of the screen height, to the pill's bottom
constexpr Color kPillColor{0.13f, 0.13f, 0.13f, 0.88f};

}  // namespace

ToastOverlay::ToastOverlay(Scene& scene) : scene_(scene) {
    // The lambda holds the scene by reference, so the scene must outlive this overlay.
    now_ = [&scene] { return scene.clock().unscaledTimeAsDouble(); };
    overlayLayers(scene).add(*this);
}

void ToastOverlay::drawOverlay(OverlayList& out) {
    const DeviceServices* device = scene_.services().device;
    if (!device) return;
    const double now = now_();
    const std::optional<std::string> message = device->visibleToast(now);
    const std::optional<double> shownAt = device->toastShownAt();
    if (!message || message->empty() || !shownAt) return;

    // Faded from when the toast was shown, however seldom the overlay is drawn.
    const double age = now - *shownAt;
    const double left = *shownAt + DeviceServices::kToastSeconds - now;
    // The lower of the two ramps wins, so a toast too short for both fades never reaches full
    // strength. With a fade in of 0.2 seconds, an age of 0.1 gives 0.5.
    const float alpha = static_cast<float>(std::clamp(std::min(age / kFadeInSeconds, left / kFadeOutSeconds), 0.0, 1.0));
    if (alpha <= 0.0f) return;

    const Screen& screen = scene_.screen();
    const float w = static_cast<float>(std::max(screen.width, 1)), h = static_cast<float>(std::max(screen.height, 1));
    // The tighter side sets the scale: 1080x2400 gives 1, and 1920x1080 gives 0.5625.
    const float s = std::min(w / 1080.0f, h / 1920.0f);
    TextLayoutOptions options;
    options.pixelSize = kFontSize * s;
    // The padding comes out of the pill's share of the width: at 1080 wide, 864 - 104 leaves 760
    // for text.
    options.wrapWidth = w * kMaxWidthFraction - 2.0f * kPaddingX * s;
    const TextLayout layout = layoutText(*message, options);
    const Vec2 textSize{layout.width(), layout.height()};
    const Vec2 pillSize = textSize + Vec2{2.0f * kPaddingX * s, 2.0f * kPaddingY * s};
    const Rect pill{std::round((w - pillSize.x) * 0.5f), std::round(h * kBottomFraction), std::round(pillSize.x),
                    std::round(pillSize.y)};

    GraphicDraw draw;
    draw.alpha = alpha;
    // The nine-sliced rounded rectangle; its corner regions stretch into half circles.
    if (!pill_) pill_ = assets().sprite("rounded-rect");
    const float radius = pill.height * 0.5f;
    appendNineSlice(out, draw, pill, *pill_, {radius, radius, radius, radius}, kPillColor);

    const Vec2 textTopLeft{pill.x + kPaddingX * s, pill.yMax() - kPaddingY * s};
    // The box is the text's own size, so alignment only centres shorter lines under the widest
    // one.
    placeGlyphs(layout, layout.lines.size(), textSize, TextAnchor::UpperCenter, options, [&](const PlacedGlyph& g) {
        const Vec2 lo = textTopLeft + g.pixels.min();
        const Vec2 snapped{std::round(lo.x), std::round(lo.y)};
        const Rect px{snapped.x, snapped.y, g.pixels.width, g.pixels.height};
        out.push_back(draw.quad({px.min(), Vec2{px.xMax(), px.yMin()}, px.max(), Vec2{px.xMin(), px.yMax()}},
                                {g.uv.min(), Vec2{g.uv.xMax(), g.uv.yMin()}, g.uv.max(), Vec2{g.uv.xMin(), g.uv.yMax()}},
                                Color::white(), g.atlas));
    });
}

ToastOverlay& toastOverlay(Scene& scene) {
    // Later calls find the overlay added by the first, so a scene gets one from here and owns it.
    if (auto* existing = scene.findSystem<ToastOverlay>()) return *existing;
    return scene.addSystem(std::make_unique<ToastOverlay>(scene));
}

}  // namespace tb
