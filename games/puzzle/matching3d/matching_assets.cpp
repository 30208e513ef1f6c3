/*
 * Paints the game's pictures from noise and simple shapes, and registers generators for its
 * materials, textures, sprites and sounds. Registration goes through defineOnce under a key, so a
 * repeated call registers nothing new; the painting functions run from the registered generators.
 * toyMaterial follows the same path for one colour at a time, while defineMatchingAssets registers
 * the fixed set and is also hooked to the program's start.
 */
#include "games/puzzle/matching3d/matching_assets.h"

#include <cmath>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/outlines.h"
#include "engine/assets/pictures.h"

namespace tb {
namespace {

// A soft checked tablecloth.
Texture tablePicture() {
    Texture t = checker(256, 256, {0.98f, 0.95f, 0.88f, 1}, {0.93f, 0.80f, 0.70f, 1}, 32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // The noise scales only the alpha of a brown tint: at a noise of 1 it is 0.08, at 0.5
            // it is 0.04, so the checks stay visible underneath.
            const float n = noise(NoiseKind::Perlin, {x / 24.0f, y / 24.0f}, 3);
            t.setPixel(x, y, blendOver(t.getPixel(x, y), Color{0.6f, 0.4f, 0.3f, 0.08f * n}));
        }
    t.apply();
    return t;
}

// A pointing hand: a round palm with a raised finger.
Texture handPicture() {
    Texture t(128, 160);
    const Color skin{1.0f, 0.86f, 0.72f, 1}, rim{0.45f, 0.28f, 0.2f, 1};
    // Each rimmed skin shape lies 4 pixels inside its rim: the finger's 34 wide rim at 44 leaves a
    // 26 wide fill at 48. The palm is painted over the finger's foot, and the last skin patch then
    // covers the palm's rim where the two join, so the hand reads as one piece.
    paintRoundedRect(t, {44, 70, 34, 86}, 17.0f, rim);
    paintRoundedRect(t, {48, 74, 26, 80}, 13.0f, skin);
    paintRoundedRect(t, {20, 8, 92, 90}, 36.0f, rim);
    paintRoundedRect(t, {24, 12, 84, 82}, 32.0f, skin);
    paintRoundedRect(t, {50, 78, 22, 30}, 10.0f, skin);
    t.apply();
    return t;
}

Texture clockPicture() {
    Texture t(128, 128);
    paintCircle(t, {64, 64}, 60.0f, Color{1, 1, 1, 1});
    paintRing(t, {64, 64}, 60.0f, 10.0f, Color{0.95f, 0.45f, 0.25f, 1});
    // Both hands start at 60, 60 and are 8 thick, so they share a square centred on the face at
    // 64, 64.
    paintRoundedRect(t, {60, 60, 8, 40}, 4.0f, Color{0.2f, 0.15f, 0.25f, 1});
    paintRoundedRect(t, {60, 60, 30, 8}, 4.0f, Color{0.2f, 0.15f, 0.25f, 1});
    t.apply();
    return t;
}

// A film badge with a play triangle: the continue costs a video.
Texture videoPicture() {
    Texture t(128, 96);
    paintRoundedRect(t, {2, 2, 124, 92}, 18.0f, Color{1, 1, 1, 1});
    const Outline play = {{-0.35f, -0.5f}, {0.5f, 0.0f}, {-0.35f, 0.5f}};
    paintOutline(t, play, {44, 22, 52, 52}, Color{0.9f, 0.3f, 0.3f, 1});
    t.apply();
    return t;
}

}  // namespace

std::string toyMaterial(const std::string& name, Color color, float specular) {
    const std::string full = "matching3d-" + name;
    defineOnce(full, [&](Assets& a) {
        // Captured by value, because the stored generator can run after this call's arguments are
        // gone.
        a.defineMaterial(full, [full, color, specular] { return litMaterial(full, color, specular); });
    });
    return full;
}

void defineMatchingAssets() {
    defineOnce("matching3d", [](Assets& a) {
        a.defineTexture("matching3d-table", [] {
            Texture t = tablePicture();
            // The material repeats this picture 4 by 8 times; without wrapping, coordinates past 1
            // would not tile.
            t.wrap = TextureWrapMode::Repeat;
            return t;
        });
        a.defineMaterial("matching3d-table", [] {
            Material m = litMaterial("matching3d-table", Color::white(), 0.05f, "matching3d-table");
            m.textureScale = {4, 8};
            return m;
        });
        a.defineMaterial("matching3d-pad", [] { return litMaterial("matching3d-pad", {0.98f, 0.98f, 1.0f, 1}, 0.4f); });
        a.defineMaterial("matching3d-pad-ring",
                         [] { return litMaterial("matching3d-pad-ring", {0.30f, 0.55f, 0.95f, 1}, 0.5f); });
        a.defineMaterial("matching3d-tray", [] { return litMaterial("matching3d-tray", {0.45f, 0.32f, 0.62f, 1}, 0.3f); });
        a.defineTexture("matching3d-spark", [] { return glowPicture(64, Color{1, 1, 0.9f, 1}); });
        defineUnlitMaterial(a, "matching3d-spark", "matching3d-spark", BlendMode::Additive);
        a.defineTextureSprite("matching3d-hand", [] { return handPicture(); }, 100.0f);
        a.defineTextureSprite("matching3d-clock", [] { return clockPicture(); }, 100.0f);
        a.defineTextureSprite("matching3d-video", [] { return videoPicture(); }, 100.0f);
        defineSound(a, "matching3d-pick", WhooshParams{.pitch = 1500.0f, .length = 0.28f, .peak = 0.45f, .seed = 21});
        defineSound(a, "matching3d-settle", PopParams{.pitch = 520.0f, .length = 0.14f, .peak = 0.6f, .seed = 22});
        defineSound(a, "matching3d-back", WhooshParams{.pitch = 600.0f, .length = 0.35f, .peak = 0.4f, .seed = 23});
        defineSound(a, "matching3d-match", ChimeParams{.pitch = 1318.5f, .length = 0.9f, .peak = 0.6f, .seed = 24});
        defineSound(a, "matching3d-win",
                    ChimeParams{.pitch = 784.0f, .length = 1.8f, .decay = 0.7f, .peak = 0.65f, .seed = 25});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineMatchingAssets);

}  // namespace tb
