#include "games/creative/drawing/drawing_assets.h"

#include <algorithm>
#include <cmath>

#include "common/kit/define_once.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

constexpr int kFramePixels = 192;
constexpr int kFrameBorder = 44;  // pixels of frame on each side; the middle is clear

// One row of kFrameStyles; framePicture blends outer into inner first and then lays the pattern
// over that in the accent colour. The rainbow replaces the blend with its own hues.
struct FrameStyle {
    Color outer, inner;  // across the band, outside to inside
    Color accent;        // dots, stripes or grain
    int pattern;         // 0 grain, 1 dots, 2 stripes, 3 bevel, 4 leaves, 5 rainbow
};

// Indexed by frame number, so the order here decides which asset name gets which look. Raising
// kDrawingFrameCount without adding a row still compiles and leaves a default-filled style.
constexpr FrameStyle kFrameStyles[kDrawingFrameCount] = {
    {{0.55f, 0.33f, 0.18f, 1}, {0.76f, 0.52f, 0.30f, 1}, {0.45f, 0.26f, 0.13f, 1}, 0},
    {{1.00f, 0.62f, 0.74f, 1}, {1.00f, 0.80f, 0.86f, 1}, {1.00f, 1.00f, 1.00f, 1}, 1},
    {{0.25f, 0.50f, 0.92f, 1}, {0.45f, 0.70f, 1.00f, 1}, {0.95f, 0.97f, 1.00f, 1}, 2},
    {{0.80f, 0.58f, 0.12f, 1}, {1.00f, 0.86f, 0.40f, 1}, {1.00f, 0.96f, 0.75f, 1}, 3},
    {{0.22f, 0.58f, 0.30f, 1}, {0.45f, 0.78f, 0.42f, 1}, {0.75f, 0.95f, 0.55f, 1}, 4},
    {{1.00f, 0.40f, 0.40f, 1}, {1.00f, 0.85f, 0.35f, 1}, {1.00f, 1.00f, 1.00f, 1}, 5},
};

// A nine-sliced frame: the band's colour runs from outer to inner, a
// pattern on top, a soft dark lip where it meets the picture.
Sprite framePicture(int n) {
    // No range check: n must lie in 0..kDrawingFrameCount - 1.
    const FrameStyle& style = kFrameStyles[n];
    auto texture = std::make_shared<Texture>(kFramePixels, kFramePixels, Color32{0, 0, 0, 0});
    const float size = static_cast<float>(kFramePixels);
    // Smaller than kFrameBorder, so the rounding lies wholly inside the corner slices and is not
    // stretched with the sides.
    const float corner = 26.0f;
    for (int y = 0; y < kFramePixels; ++y) {
        for (int x = 0; x < kFramePixels; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // Distance inside the rounded outer edge.
            const float qx = std::max(std::abs(px - size / 2) - (size / 2 - corner), 0.0f);
            // With size 192 and corner 26 the corner centres sit 70 pixels from the middle. Along
            // a straight side one of qx and qy is 0, so the distance formula there reduces to a
            // plain distance from the edge.
            const float qy = std::max(std::abs(py - size / 2) - (size / 2 - corner), 0.0f);
            const float outside = std::sqrt(qx * qx + qy * qy) - corner;  // < 0 inside the shape
            const float edge = std::min(std::min(px, size - px), std::min(py, size - py));
            // Skipped pixels keep the transparent fill. At pixel (0, 0) both q values are 25.5, so
            // outside is about 10 and the corner is cut off; 44 pixels or more in from every side
            // the clear middle begins.
            if (outside > 0.5f || edge > kFrameBorder) continue;
            const float across = clamp01(edge / kFrameBorder);  // 0 at the outside, 1 at the picture
            Color c = lerp(style.outer, style.inner, across);
            // Position along the nearest side: y on the left and right bands, x on the top and
            // bottom ones. The patterns thus follow the frame round and change direction at the
            // diagonals.
            const float along = std::abs(px - size / 2) > std::abs(py - size / 2) ? py : px;
            switch (style.pattern) {
                case 0: c = lerp(c, style.accent, 0.35f * (0.5f + 0.5f * std::sin(along * 0.35f + std::sin(edge * 0.5f) * 2.0f))); break;
                case 1: {
                    // A dot every 24 pixels, centred 19.8 pixels in from the edge; the squared
                    // limit of 30 gives a radius of about 5.5.
                    const float dx = std::fmod(along, 24.0f) - 12.0f, dy = edge - kFrameBorder * 0.45f;
                    if (dx * dx + dy * dy < 30.0f) c = style.accent;
                    break;
                }
                case 2: if (std::fmod(along + edge, 22.0f) < 8.0f) c = lerp(c, style.accent, 0.6f); break;
                // A bell-shaped shine that peaks 35% of the way across, about 15 pixels in, and
                // fades to both sides.
                case 3: c = lerp(c, style.accent, 0.6f * std::exp(-std::pow((across - 0.35f) / 0.12f, 2.0f))); break;
                case 4: {
                    // A slanted sliver every 30 pixels: the first test bounds its thickness along
                    // a sloping line, the second cuts its length to 9 pixels either side.
                    const float dx = std::fmod(along, 30.0f) - 15.0f, dy = edge - kFrameBorder * 0.5f;
                    if (std::abs(dx * 0.6f + dy) < 5.0f && std::abs(dx) < 9.0f) c = style.accent;
                    break;
                }
                // The hue runs once round in 180 pixels, and fmod wraps it back into 0..1 beyond
                // that.
                default: c = fromHSV(std::fmod(along / 180.0f + across * 0.15f, 1.0f), 0.55f, 1.0f); break;
            }
            // The lip: darker where the frame meets the picture, a highlight at the outside.
            c = lerp(c, Color{0, 0, 0, 1}, 0.35f * clamp01((across - 0.82f) / 0.18f));
            // The highlight covers the outermost 5 pixels, strongest at the rim.
            c = lerp(c, Color::white(), 0.25f * clamp01(1.0f - edge / 5.0f));
            // Alpha is set last, overriding whatever the blends left, and smooths the rounded
            // corners: half a pixel inside is opaque, exactly on the edge is 0.5, half a pixel
            // outside is 0.
            c.a = clamp01(0.5f - outside);
            texture->setPixel(x, y, toColor32(c));
        }
    }
    texture->apply();
    Sprite sprite;
    sprite.name = drawingFrameAsset(n);
    sprite.texture = texture;
    sprite.rect = {0, 0, size, size};
    // Must equal the painted band's width, or scaling the frame would stretch part of the
    // pattern's corners.
    sprite.borderLeft = sprite.borderBottom = sprite.borderRight = sprite.borderTop = kFrameBorder;
    return sprite;
}

// A soft paper-coloured table with a faint weave.
Texture tablePicture() {
    Texture t = linearGradient(64, 128, Color{0.80f, 0.90f, 0.98f, 1}, Color{0.98f, 0.91f, 0.96f, 1}, 90.0f);
    return t;
}

// The brush cursor: a white ring with a dark rim and a centre dot.
Texture cursorPicture() {
    Texture t(96, 96, Color32{0, 0, 0, 0});
    // The wider dark ring goes down first, so the narrower white one painted over it leaves a dark
    // rim showing.
    paintRing(t, {48, 48}, 40, 10, Color{0.15f, 0.15f, 0.2f, 0.55f});
    paintRing(t, {48, 48}, 38, 6, Color{1, 1, 1, 0.95f});
    paintCircle(t, {48, 48}, 5, Color{0.15f, 0.15f, 0.2f, 0.8f});
    t.apply();
    return t;
}

// A yellow pencil pointing to the lower left.
Texture pencilPicture() {
    Texture t(128, 128, Color32{0, 0, 0, 0});
    const Vec2 body[] = {{30, 48}, {48, 30}, {112, 94}, {94, 112}};
    const Vec2 wood[] = {{14, 14}, {48, 30}, {30, 48}};
    const Vec2 lead[] = {{14, 14}, {26, 20}, {20, 26}};
    const Vec2 cap[] = {{100, 82}, {112, 94}, {94, 112}, {82, 100}};
    const Rect area{0, 0, 128, 128};
    auto paint = [&](std::span<const Vec2> points, const Fill& fill) {
        std::vector<Vec2> unit;
        // The points are written in pixels of the 128-pixel picture, while the outline is given
        // relative to its centre: 64 becomes 0 and 14 becomes about -0.39.
        for (Vec2 p : points) unit.push_back({p.x / 128.0f - 0.5f, p.y / 128.0f - 0.5f});
        paintOutline(t, unit, area, fill);
    };
    // Order matters: the lead overlaps the tip of the wood and the cap overlaps the end of the
    // body, so both are painted after what they cover.
    paint(body, Fill::linear(Color{1.0f, 0.78f, 0.15f, 1}, Color{1.0f, 0.62f, 0.05f, 1}, 135.0f));
    paint(wood, Color{0.96f, 0.82f, 0.62f, 1});
    paint(lead, Color{0.2f, 0.2f, 0.25f, 1});
    paint(cap, Color{1.0f, 0.55f, 0.65f, 1});
    t.apply();
    return t;
}

// A two-tone eraser block, tilted.
Texture eraserPicture() {
    Texture t(128, 128, Color32{0, 0, 0, 0});
    const Rect area{0, 0, 128, 128};
    auto paint = [&](std::initializer_list<Vec2> points, const Fill& fill) {
        std::vector<Vec2> unit;
        for (Vec2 p : points) unit.push_back({p.x / 128.0f - 0.5f, p.y / 128.0f - 0.5f});
        paintOutline(t, unit, area, fill);
    };
    // The two halves share the edge from (44, 84) to (84, 44), which keeps them joined without a
    // gap.
    paint({{16, 56}, {56, 16}, {84, 44}, {44, 84}}, Color{1.0f, 0.55f, 0.62f, 1});
    paint({{44, 84}, {84, 44}, {112, 72}, {72, 112}}, Color{0.35f, 0.55f, 0.95f, 1});
    t.apply();
    return t;
}

}  // namespace

std::shared_ptr<Texture> drawingPage(int width, int height) {
    const std::string name = "drawing-page-" + std::to_string(width) + "x" + std::to_string(height);
    defineOnce(name, [&](Assets& a) {
        a.defineTexture(name, [width, height] { return Texture(width, height, Color32{255, 255, 255, 255}); });
    });
    std::shared_ptr<Texture> page = assets().texture(name);
    // In use elsewhere beyond the registry's own hold, or of another size
    // (a designer's picture under that name): a page of its own.
    if (page.use_count() > 2 || page->width() != width || page->height() != height)
        return std::make_shared<Texture>(width, height, Color32{255, 255, 255, 255});
    return page;
}

std::string drawingFrameAsset(int n) { return "drawing-frame-" + std::to_string(n); }

void defineDrawingAssets() {
    defineOnce("drawing", [](Assets& a) {
        for (int n = 0; n < kDrawingFrameCount; ++n)
            a.defineSprite(drawingFrameAsset(n), [n] { return framePicture(n); });
        a.defineTexture(kDrawingTable, tablePicture);
        a.defineTexture(kDrawingCursor, cursorPicture);
        a.defineTexture(kDrawingPencil, pencilPicture);
        a.defineTexture(kDrawingEraser, eraserPicture);
        // A dry, grainy pencil on paper, looped while painting; a bright
        // two-note bell for a saved drawing.
        defineSound(a, kDrawingStrokeSound,
                    ScrapeParams{.pitch = 4200.0f, .length = 0.6f, .brightness = 0.45f, .roughness = 90.0f, .peak = 0.5f, .seed = 29});
        defineSound(a, kDrawingSavedSound, ChimeParams{.pitch = 1320.0f, .length = 1.1f, .brightness = 0.6f, .decay = 0.35f, .peak = 0.55f, .seed = 29});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineDrawingAssets);

}  // namespace tb
