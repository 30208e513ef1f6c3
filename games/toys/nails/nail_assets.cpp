/*
 * Registers generators for the nail game's wood picture, materials and sounds under string names,
 * which the templates look up later. defineNailAssets hands the whole list to defineOnce under the
 * key "nails", so it may be called again whenever a nail or the game is built. The constant at the
 * end passes the same function to defineAtStart during static initialisation.
 */
#include "games/toys/nails/nail_assets.h"

#include <cmath>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

// The generator captures copies of its arguments, so it stays valid if the registry runs it after
// this call has returned.
void lit(Assets& a, const std::string& name, Color color, float specular, const std::string& texture = "") {
    a.defineMaterial(name, [=] { return litMaterial(name, color, specular, texture); });
}

// Pale pine with darker wavy grain running along the plank and a few knots.
Texture plankPicture() {
    constexpr int kWidth = 512, kHeight = 256;
    Texture picture(kWidth, kHeight);
    const Color light{0.90f, 0.72f, 0.48f, 1.0f};
    const Color dark{0.72f, 0.50f, 0.28f, 1.0f};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // The grain runs across the picture (along the plank as the box lays it), wavering a little.
            const float wave =
                fy + 7.0f * std::sin(fx * 0.015f) + 14.0f * noise(NoiseKind::Perlin, {fy / 90.0f, fx / 160.0f}, 4);
            // One dark line comes round about every 21 rows, since 0.3 times 21 is close to a full
            // turn. The eighth power then thins it: a grain of 0.5 falls to 0.004, so only the
            // crest stays dark.
            const float grain = 0.5f + 0.5f * std::sin(wave * 0.3f);
            const float t = std::pow(grain, 8.0f) * 0.55f + 0.12f * noise(NoiseKind::Value, {fy / 4.0f, fx / 50.0f}, 8);
            picture.setPixel(x, y, toColor32(lerp(light, dark, clamp01(t))));
        }
    }
    // Positions are given row first: 380 fits the 512 columns but not the 256 rows.
    paintGlow(picture, {70, 150}, 16.0f, Color{0.45f, 0.28f, 0.12f, 0.8f});
    paintGlow(picture, {190, 380}, 12.0f, Color{0.45f, 0.28f, 0.12f, 0.8f});
    picture.apply();
    return picture;
}

}  // namespace

void defineNailAssets() {
    defineOnce("nails", [](Assets& a) {
        a.defineTexture("nails-plank", [] { return plankPicture(); });
        // The material and its picture share a name but are registered separately; white leaves
        // the grain's colours untinted.
        lit(a, "nails-plank", Color::white(), 0.05f, "nails-plank");
        lit(a, "nails-table", {0.40f, 0.25f, 0.18f, 1}, 0.0f);
        lit(a, "nails-steel", {0.78f, 0.80f, 0.86f, 1}, 0.9f);
        lit(a, "nails-driven", {1.0f, 0.78f, 0.25f, 1}, 0.9f);
        lit(a, "nails-hammer-head", {0.34f, 0.36f, 0.42f, 1}, 0.8f);
        lit(a, "nails-hammer-grip", {0.90f, 0.24f, 0.20f, 1}, 0.3f);
        defineUnlitMaterial(a, "nails-spark", "glow", BlendMode::Additive);
        defineUnlitMaterial(a, "nails-dust", "glow");
        defineUnlitMaterial(a, "nails-cheer", "glow", BlendMode::Additive);
        defineSound(
            a, "nails-clink",
            ChimeParams{
                .pitch = 1850.0f, .length = 0.35f, .brightness = 0.8f, .noise = 0.4f, .decay = 0.07f, .seed = 2});
        defineSound(a, "nails-knock",
                    TickParams{.pitch = 320.0f, .length = 0.14f, .noise = 0.5f, .decay = 0.035f, .seed = 4});
        defineSound(a, "nails-thud",
                    CrunchParams{.pitch = 500.0f, .length = 0.22f, .density = 40.0f, .thud = 1.0f, .seed = 6});
        defineSound(a, "nails-done", ChimeParams{.pitch = 1046.5f, .length = 1.2f, .seed = 8});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineNailAssets);

}  // namespace tb
