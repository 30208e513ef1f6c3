/*
 * Registers the generators behind the crop harvest's look and sound: noise textures, lit
 * materials, a glow material for the particles and synthesised sounds. The scene builders call
 * defineHarvestAssets before they use the names, and may do so repeatedly, since defineOnce keys
 * the body on "harvest". The same function is also handed to the registry's start-up hook at the
 * end.
 */
#include "games/throwing/harvest/harvest_assets.h"

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"

namespace tb {
namespace {

// Captures by value because the generator can run after the caller's strings are gone; the default
// texture name is itself a temporary.
void lit(Assets& a, const std::string& name, Color color, float specular, const std::string& texture = "") {
    a.defineMaterial(name, [=] {
        Material m = litMaterial(name, color, specular, texture);
        // On the 80-unit grass plane eight repeats make one tile about 10 units wide.
        m.textureScale = texture.empty() ? Vec2{1, 1} : Vec2{8, 8};
        return m;
    });
}

}  // namespace

void defineHarvestAssets() {
    defineOnce("harvest", [](Assets& a) {
        a.defineTexture("harvest-grass", [] {
            return noiseTexture(128, 128, {0.36f, 0.62f, 0.25f, 1}, {0.50f, 0.76f, 0.32f, 1}, 32.0f, 4,
                                NoiseKind::Perlin, 3);
        });
        a.defineTexture("harvest-soil", [] {
            return noiseTexture(128, 128, {0.42f, 0.28f, 0.16f, 1}, {0.56f, 0.38f, 0.22f, 1}, 16.0f, 4,
                                NoiseKind::Perlin, 5);
        });
        // Textures and materials are registered by separate calls, so one name serves both; the
        // last argument refers to the texture above.
        lit(a, "harvest-grass", Color::white(), 0.0f, "harvest-grass");
        lit(a, "harvest-soil", Color::white(), 0.0f, "harvest-soil");
        lit(a, "harvest-paint", {0.86f, 0.16f, 0.14f, 1}, 0.5f);
        lit(a, "harvest-trim", {0.95f, 0.82f, 0.25f, 1}, 0.4f);
        lit(a, "harvest-glass", {0.55f, 0.78f, 0.92f, 1}, 0.9f);
        lit(a, "harvest-tyre", {0.12f, 0.12f, 0.14f, 1}, 0.1f);
        lit(a, "harvest-reel", {0.95f, 0.70f, 0.20f, 1}, 0.3f);
        lit(a, "harvest-wheat", {0.86f, 0.70f, 0.30f, 1}, 0.1f);
        lit(a, "harvest-wheat-ear", {0.96f, 0.82f, 0.40f, 1}, 0.2f);
        lit(a, "harvest-corn", {0.30f, 0.62f, 0.22f, 1}, 0.1f);
        lit(a, "harvest-corn-cob", {0.98f, 0.85f, 0.25f, 1}, 0.3f);
        lit(a, "harvest-cabbage", {0.45f, 0.75f, 0.35f, 1}, 0.2f);
        lit(a, "harvest-cabbage-heart", {0.75f, 0.90f, 0.55f, 1}, 0.3f);
        defineUnlitMaterial(a, "harvest-chaff", "glow");
        // Harvestor multiplies the pitch by 1.32 while cutting, which takes the 70 here to about
        // 92.
        defineSound(a, "harvest-engine",
                    HumParams{.pitch = 70.0f,
                              .length = 1.0f,
                              .brightness = 0.45f,
                              .noise = 0.2f,
                              .flutter = 14.0f,
                              .peak = 0.45f,
                              .seed = 2});
        // At 4.2 units a second, rows 1.35 apart come about 0.32 s apart, so a length of 0.2 ends
        // before the next row.
        defineSound(a, "harvest-cut",
                    CrunchParams{.pitch = 2400.0f,
                                 .length = 0.2f,
                                 .brightness = 0.6f,
                                 .density = 260.0f,
                                 .decay = 0.07f,
                                 .thud = 0.1f,
                                 .peak = 0.5f,
                                 .seed = 7});
        defineSound(a, "harvest-done", ChimeParams{.pitch = 784.0f, .length = 1.2f, .seed = 9});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineHarvestAssets);

}  // namespace tb
