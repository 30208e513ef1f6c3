#include "games/toys/dice/dice_assets.h"

#include <array>
#include <cmath>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/pictures.h"

namespace tb {
namespace {

constexpr int kPipPixels = 128;

// Pip centres on a face, in thirds of the face (-1, 0, 1 across and up).
std::vector<Vec2> pipLayout(int pips) {
    switch (pips) {
        case 1: return {{0, 0}};
        case 2: return {{-1, 1}, {1, -1}};
        case 3: return {{-1, 1}, {0, 0}, {1, -1}};
        case 4: return {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
        case 5: return {{-1, 1}, {1, 1}, {0, 0}, {-1, -1}, {1, -1}};
        // Every count outside 1 to 5 ends here; the registration loop passes only 1 to 6.
        default: return {{-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}};
    }
}

// Round dimples: a dark rim, a deep middle and a small lit edge at the
// bottom, so they read as pressed into the face. The one of a single pip is
// red, like a casino die's.
Texture pipsPicture(int pips) {
    Texture picture(kPipPixels, kPipPixels);
    const float centre = (kPipPixels - 1) * 0.5f;
    // On 128 pixels the spacing is 34.56 and the usual radius 12.8. Outer pips are centred near 29
    // and 98, which leaves about 16 pixels to the border and 9 between neighbours.
    const float spacing = kPipPixels * 0.27f;
    const float radius = pips == 1 ? kPipPixels * 0.16f : kPipPixels * 0.1f;
    const Color ink = pips == 1 ? Color{0.78f, 0.08f, 0.12f, 1.0f} : Color{0.10f, 0.10f, 0.16f, 1.0f};
    const Color deep{ink.r * 0.55f, ink.g * 0.55f, ink.b * 0.55f, 1.0f};
    for (Vec2 at : pipLayout(pips)) {
        const Vec2 p{centre + at.x * spacing, centre + at.y * spacing};
        // The pale circle goes first, so the dimple painted over it leaves only a thin crescent 2
        // pixels deep.
        paintCircle(picture, p + Vec2{0.0f, -2.0f}, radius, Color{1, 1, 1, 0.5f});
        paintCircle(picture, p, radius, Fill::radial(deep, ink));
    }
    picture.apply();
    return picture;
}

// Pips printed on a face, over the body.
Material decal(const std::string& texture) {
    Material m = litMaterial(texture, Color::white(), 0.3f, texture);
    m.blend = BlendMode::Transparent;
    return m;
}

// Long grain: noise stretched along x, with darker growth lines.
Texture woodPicture(Color light, Color dark, std::uint32_t seed) {
    constexpr int kW = 256, kH = 64;
    Texture picture(kW, kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            // x is divided by 90 and y by 9, so the noise features are ten times as long as they
            // are high.
            const float n = noise(NoiseKind::Perlin, {x / 90.0f, y / 9.0f}, seed);
            // The noise shifts the sine by up to 14 rows per unit and bends the lines; one line
            // repeats about every 7 rows.
            const float lines = 0.5f + 0.5f * std::sin((y + 14.0f * n) * 0.9f);
            // For n = 0.5 the mix runs from 0.5 between lines to 0.75 on their crests. The clamp
            // catches noise outside 0 to 1.
            const float t = std::clamp(0.25f + 0.5f * n + 0.25f * lines * lines, 0.0f, 1.0f);
            picture.setPixel(x, y, toColor32(lerp(dark, light, t)));
        }
    }
    picture.apply();
    return picture;
}

// A phone outline for the "shake" hint.
Texture phonePicture() {
    Texture picture(160, 256);
    paintRoundedRect(picture, {8, 8, 144, 240}, 26.0f, Color{1, 1, 1, 1});
    // The screen starts at y = 34 and leaves a strip of the body free for the round button at y =
    // 20.
    paintRoundedRect(picture, {20, 34, 120, 188}, 10.0f, Color{0.36f, 0.62f, 0.92f, 1});
    paintCircle(picture, {80, 20}, 7.0f, Color{0.8f, 0.84f, 0.9f, 1});
    picture.apply();
    return picture;
}

}  // namespace

std::string dicePipsName(int pips) { return "dice-pips-" + std::to_string(pips); }

void defineDiceAssets() {
    defineOnce("dice", [](Assets& a) {
        a.defineMesh("dice-die", [] { return cubeMesh({1, 1, 1}, 0.14f, 4); });
        for (int pips = 1; pips <= 6; ++pips) {
            a.defineTexture(dicePipsName(pips), [pips] { return pipsPicture(pips); });
            a.defineMaterial(dicePipsName(pips), [pips] { return decal(dicePipsName(pips)); });
        }
        a.defineMaterial("dice-body", [] { return litMaterial("dice-body", {0.98f, 0.96f, 0.91f, 1}, 0.55f); });
        a.defineTexture("dice-felt", [] {
            return noiseTexture(128, 128, {0.05f, 0.38f, 0.22f, 1}, {0.09f, 0.50f, 0.30f, 1}, 6.0f, 3);
        });
        a.defineMaterial("dice-felt", [] { return litMaterial("dice-felt", Color::white(), 0.0f, "dice-felt"); });
        a.defineTexture("dice-wood", [] { return woodPicture({0.72f, 0.45f, 0.24f, 1}, {0.42f, 0.22f, 0.10f, 1}, 3); });
        a.defineMaterial("dice-wood", [] { return litMaterial("dice-wood", Color::white(), 0.35f, "dice-wood"); });
        a.defineTexture("dice-table", [] { return woodPicture({0.30f, 0.18f, 0.12f, 1}, {0.16f, 0.09f, 0.06f, 1}, 11); });
        a.defineMaterial("dice-table", [] {
            Material m = litMaterial("dice-table", Color::white(), 0.2f, "dice-table");
            m.textureScale = {3, 6};
            return m;
        });
        a.defineTexture("dice-phone", [] { return phonePicture(); });
        defineSound(a, "dice-clack",
                    TickParams{.pitch = 1250.0f, .length = 0.08f, .brightness = 0.65f, .noise = 0.35f, .decay = 0.012f,
                               .peak = 0.8f, .seed = 5});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineDiceAssets);

}  // namespace tb
