/*
 * Paints the board, press circle and power bar, and registers them with the materials and sounds
 * by name. Pictures and materials are handed over as functions that make them.
 * defineMarbleAssets() goes through defineOnce(), as it is given to the start-up list and also
 * called when the game's template is built.
 */
#include "games/toys/marbles/marbles_assets.h"

#include <cmath>
#include <string>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

constexpr float kBoardPixelsPerUnit = 48.0f;

// Packed sand with a darker edge and a chalk ring round the middle.
Texture boardPicture() {
    // 8 x 19 units at 48 pixels each make 384 x 912 pixels; the sprite must be registered with the
    // same scale.
    const int w = static_cast<int>(kBoardWidth * kBoardPixelsPerUnit);
    const int h = static_cast<int>(kBoardLength * kBoardPixelsPerUnit);
    Texture picture(w, h);
    const Color light{0.93f, 0.80f, 0.58f, 1}, dark{0.78f, 0.60f, 0.38f, 1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Two scales of noise: broad patches about 14 pixels wide, and fine grain about 2.5.
            const float n = noise(NoiseKind::Perlin, {x / 14.0f, y / 14.0f}, 61);
            const float grain = noise(NoiseKind::Perlin, {x / 2.5f, y / 2.5f}, 62);
            // Zero noise gives a mix of 0.55, a little nearer light than dark; the clamp keeps
            // strong noise between the two colours.
            Color c = lerp(dark, light, clamp01(0.55f + 0.35f * n + 0.15f * grain));
            c.a = 1.0f;
            picture.setPixel(x, y, toColor32(c));
        }
    const Vec2 centre{w * 0.5f, h * 0.5f};
    const float ring = kRingRadius * kBoardPixelsPerUnit;
    // The brown shadow goes down first and is wider, so it still shows at the edges of the chalk.
    // The ring's radius is 2.3 x 48 = 110.4 pixels, matching the trigger volume built from
    // kRingRadius.
    paintRing(picture, centre, ring + 2.0f, 10.0f, Color{0.45f, 0.30f, 0.15f, 0.25f});
    paintRing(picture, centre, ring, 7.0f, Color{1.0f, 0.98f, 0.94f, 0.9f});
    paintCircle(picture, centre, 5.0f, Color{1.0f, 0.98f, 0.94f, 0.8f});
    // The shooter's spot, a short line below the ring.
    paintRect(picture, {centre.x - 40.0f, centre.y - 3.5f * kBoardPixelsPerUnit - 3.0f, 80.0f, 6.0f},
              Color{1.0f, 0.98f, 0.94f, 0.7f});
    picture.apply();
    return picture;
}

Texture areaPicture() {
    Texture picture(256, 256);
    // The middle of 256 pixels numbered from 0 is 127.5; a radius of 126 leaves a thin clear
    // margin.
    paintCircle(picture, {127.5f, 127.5f}, 126.0f, Color{1.0f, 1.0f, 1.0f, 0.10f});
    paintRing(picture, {127.5f, 127.5f}, 123.0f, 5.0f, Color{1.0f, 1.0f, 1.0f, 0.75f});
    picture.apply();
    return picture;
}

// Glass with a bright highlight and a little of its own colour glowing.
Material glass(const std::string& name, Color color) {
    Material m = litMaterial(name, color, 1.0f);
    m.emission = Color{color.r * 0.25f, color.g * 0.25f, color.b * 0.25f, 0.0f};
    return m;
}

}  // namespace

void defineMarbleAssets() {
    defineOnce("marbles", [](Assets& a) {
        a.defineTextureSprite("marbles-board", [] { return boardPicture(); }, kBoardPixelsPerUnit);
        // 256 pixels at 256 / 3 a unit is 3 units across, so the circle matches InputManager's
        // limit of 1.5.
        a.defineTextureSprite("marbles-area", [] { return areaPicture(); }, 256.0f / 3.0f);  // 1.5 units round
        a.defineTextureSprite("marbles-power", [] {
            return roundedRectPicture(64, 256, 24.0f, Fill::linear({0.30f, 0.85f, 0.40f, 1}, {1.0f, 0.30f, 0.25f, 1}));
        }, 100.0f);
        a.defineMaterial("marbles-shooter", [] { return glass("marbles-shooter", {0.96f, 0.94f, 0.90f, 1}); });
        // Target marble i takes colour i, so there must be at least kTargets of these.
        const Color colours[kMarbleColours] = {{0.20f, 0.55f, 1.00f, 1}, {0.15f, 0.80f, 0.40f, 1},
                                               {1.00f, 0.30f, 0.35f, 1}, {1.00f, 0.75f, 0.15f, 1},
                                               {0.65f, 0.35f, 0.95f, 1}, {0.10f, 0.80f, 0.80f, 1}};
        for (int i = 0; i < kMarbleColours; ++i) {
            const std::string name = "marbles-glass-" + std::to_string(i);
            // colour is captured by value because the array is gone once this function returns.
            a.defineMaterial(name, [name, colour = colours[i]] { return glass(name, colour); });
        }
        a.defineMaterial("marbles-rim", [] { return litMaterial("marbles-rim", {0.50f, 0.30f, 0.16f, 1}, 0.3f); });
        defineSound(a, "marbles-shot",  // a thumb's flick
                    ClickParams{.pitch = 1800.0f, .length = 0.08f, .brightness = 0.7f, .release = 0.0f, .peak = 0.8f,
                                .seed = 71});
        defineSound(a, "marbles-clack",  // glass on glass
                    ChimeParams{.pitch = 2900.0f, .length = 0.25f, .brightness = 0.9f, .noise = 0.3f, .decay = 0.04f,
                                .peak = 0.75f, .seed = 72});
        defineSound(a, "marbles-cheer",
                    ChimeParams{.pitch = 988.0f, .length = 1.4f, .brightness = 0.7f, .decay = 0.45f, .seed = 73});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineMarbleAssets);

}  // namespace tb
