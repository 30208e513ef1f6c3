/*
 * Draws the tray, block, table and number pictures pixel by pixel and registers them by name,
 * together with the particle materials and the synthesised sounds. Each picture is handed to the
 * registry as a generator, with the pixel density that turns it back into world units. Fixed
 * assets are registered together under one guard, while number sprites are registered one by one,
 * per text, as they are asked for. The static at the end hands the definition over during program
 * start.
 */
#include "games/puzzle/slidingtiles/sliding_tiles_assets.h"

#include <cmath>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/font.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

// Used both to size the pictures and to register their sprites, so the two cancel out: the tray's
// 5.12 units become 1024 pixels and are shown as 5.12 units again. Insets and corner radii are
// written in pixels, so a new density changes their share of the picture.
constexpr float kPixelsPerUnit = 200.0f;
// At 200 pixels per unit this makes a label 0.8 units wide, which fits on a block of 1.04.
constexpr int kNumberPixels = 160;
const Color kInk{0.30f, 0.16f, 0.08f, 1.0f};

// Rounds instead of truncating, because a float product just under a whole number would otherwise
// lose a pixel.
int pixels(float units) { return static_cast<int>(std::lround(units * kPixelsPerUnit)); }

// Fine wavy grain over a base colour, for the rim and the blocks.
void paintGrain(Texture& picture, const Rect& area, Color dark, float strength, std::uint32_t seed) {
    // The loop does not clip to the picture, so callers pass an area that lies inside it.
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            // The noise changes nine times faster along y than along x, which stretches the grain
            // into streaks along x.
            const float wave = noise(NoiseKind::Perlin, {x * 0.01f, y * 0.09f}, seed);
            // The sixth power keeps thin lines only: a sine of 0.5 falls to about 0.016, while 1
            // stays 1. Without the wave the lines would be straight and about 26 pixels apart.
            const float line = std::pow(std::fabs(std::sin((y * 0.12f + wave * 9.0f))), 6.0f);
            picture.setPixel(x, y, blendOver(picture.getPixel(x, y), Color{dark.r, dark.g, dark.b, strength * line}));
        }
    }
}

// A wooden tray: a rounded rim with grain and a soft bevel, and a sunken
// felt floor darker at its edges.
Texture trayPicture() {
    const int outer = pixels(kTrayOuter);
    const float rim = kTrayRim * kPixelsPerUnit;
    Texture picture(outer, outer);
    const Rect all{0, 0, static_cast<float>(outer), static_cast<float>(outer)};
    // Each layer covers the ones before it, so the order runs from the shadow through the rim and
    // its grain to the floor.
    paintRoundedRect(picture, {4, -2, all.width - 8, all.height - 4}, 60.0f, Color{0, 0, 0, 0.35f});  // shadow
    paintRoundedRect(picture, {2, 4, all.width - 4, all.height - 6}, 56.0f,
                     Fill::linear({0.55f, 0.32f, 0.16f, 1}, {0.76f, 0.50f, 0.28f, 1}));
    paintGrain(picture, {2, 4, all.width - 4, all.height - 6}, {0.35f, 0.18f, 0.07f, 1}, 0.35f, 5);
    paintRoundedRectBorder(picture, {2, 4, all.width - 4, all.height - 6}, 56.0f, 6.0f, Color{1, 0.9f, 0.7f, 0.35f});
    // The rim takes 72 pixels on each side, leaving 880, which is the 4.4 units of kTrayInner.
    const Rect floor{rim, rim, all.width - 2 * rim, all.height - 2 * rim};
    // Five pixels larger than the floor on every side, so a dark lip stays visible around it.
    paintRoundedRect(picture, {floor.x - 5, floor.y - 5, floor.width + 10, floor.height + 10}, 22.0f,
                     Color{0.22f, 0.10f, 0.04f, 1});
    paintRoundedRect(picture, floor, 18.0f, Fill::radial({0.20f, 0.46f, 0.40f, 1}, {0.10f, 0.28f, 0.25f, 1}));
    picture.apply();
    return picture;
}

// A block: a rounded maple square with a raised face and a light top edge.
Texture tilePicture() {
    const int size = pixels(kTileSize);
    Texture picture(size, size);
    const float s = static_cast<float>(size);
    paintRoundedRect(picture, {2, 0, s - 4, s - 4}, 30.0f, Color{0.25f, 0.12f, 0.04f, 0.55f});
    paintRoundedRect(picture, {2, 5, s - 4, s - 7}, 30.0f,
                     Fill::linear({0.86f, 0.62f, 0.36f, 1}, {0.98f, 0.82f, 0.56f, 1}));
    paintGrain(picture, {2, 5, s - 4, s - 7}, {0.55f, 0.32f, 0.14f, 1}, 0.22f, 11);
    // Opaque and painted after the grain, so the grain shows only on the band of about 16 pixels
    // around the raised face.
    paintRoundedRect(picture, {18, 22, s - 36, s - 40}, 20.0f,
                     Fill::linear({0.95f, 0.78f, 0.52f, 1}, {1.0f, 0.90f, 0.70f, 1}));
    paintRoundedRectBorder(picture, {2, 5, s - 4, s - 7}, 30.0f, 4.0f, Color{1, 1, 1, 0.35f});
    picture.apply();
    return picture;
}

Texture tablePicture() {
    Texture picture = noiseTexture(256, 256, {0.13f, 0.22f, 0.30f, 1}, {0.19f, 0.30f, 0.38f, 1}, 64.0f, 4);
    picture.apply();
    return picture;
}

// A number in dark ink with a light emboss line under it.
Texture numberPicture(const std::string& text) {
    Texture picture(kNumberPixels, kNumberPixels);
    Font& font = Font::get(FontStyle::Bold);
    float size = 104.0f;
    Vec2 extent = font.measure(text, size);
    const float maxWidth = kNumberPixels * 0.86f;
    // Long texts shrink to fit: a width of 172 against the limit of 137.6 scales the size from 104
    // to 83.2. The text is then measured again, since the pen position depends on the final width.
    if (extent.x > maxWidth) {
        size *= maxWidth / extent.x;
        extent = font.measure(text, size);
    }
    const float centre = kNumberPixels * 0.5f;
    // Height is centred by the font's ascent and descent, not by the digits drawn, so numbers of
    // the same size share a baseline.
    const Vec2 pen{centre - extent.x * 0.5f, centre - (font.ascent(size) + font.descent(size)) * 0.5f};
    // The light copy goes first, three pixels off in y, so that the ink covers all but its edge.
    font.drawText(picture, text, {pen.x, pen.y - 3.0f}, size, toColor32({1, 0.95f, 0.85f, 0.7f}));
    font.drawText(picture, text, pen, size, toColor32(kInk));
    picture.apply();
    return picture;
}

}  // namespace

void defineSlidingTilesAssets() {
    // The guard matters because the game's templates call this again after the registration at
    // program start.
    defineOnce("slidingtiles", [](Assets& a) {
        a.defineTextureSprite("slidingtiles-tray", [] { return trayPicture(); }, kPixelsPerUnit);
        a.defineTextureSprite("slidingtiles-tile", [] { return tilePicture(); }, kPixelsPerUnit);
        // This density spreads the 256 pixels over 14 units, well beyond the tray.
        a.defineTextureSprite("slidingtiles-table", [] { return tablePicture(); }, 256.0f / 14.0f);
        a.defineTexture("slidingtiles-dust", [] { return glowPicture(64, Color{1.0f, 0.93f, 0.78f, 1}); });
        a.defineTexture("slidingtiles-sparkle", [] { return glowPicture(64, Color{1, 1, 0.85f, 1}); });
        defineUnlitMaterial(a, "slidingtiles-dust", "slidingtiles-dust");
        defineUnlitMaterial(a, "slidingtiles-sparkle", "slidingtiles-sparkle", BlendMode::Additive);
        defineSound(a, "slidingtiles-knock",
                    TickParams{.pitch = 820.0f, .length = 0.09f, .brightness = 0.35f, .noise = 0.25f, .decay = 0.018f,
                               .peak = 0.8f, .seed = 3});
        defineSound(a, "slidingtiles-slide",
                    ScrapeParams{.pitch = 1400.0f, .length = 0.42f, .brightness = 0.3f, .roughness = 45.0f,
                                 .peak = 0.45f, .seed = 4});
        defineSound(a, "slidingtiles-touch",
                    ClickParams{.pitch = 1700.0f, .length = 0.05f, .brightness = 0.4f, .peak = 0.5f, .seed = 6});
        defineSound(a, "slidingtiles-shuffle", WhooshParams{.pitch = 1300.0f, .length = 0.5f, .peak = 0.5f, .seed = 5});
    });
}

std::shared_ptr<Sprite> slidingTilesNumberSprite(const std::string& text) {
    const std::string name = "slidingtiles-number-" + text;
    // The name doubles as the guard's key, so each distinct text is registered once. The generator
    // holds its own copy of the text because the registry may run it after this call has returned.
    defineOnce(name, [&](Assets& a) { a.defineTextureSprite(name, [text] { return numberPicture(text); }, kPixelsPerUnit); });
    return assets().sprite(name);
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineSlidingTilesAssets);

}  // namespace tb
