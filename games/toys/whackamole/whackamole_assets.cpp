/*
 * Registers the game's materials and sounds in the asset registry. defineOnce lets the list run a
 * single time however often defineWhackamoleAssets() is called, and kDefinedAtStart hands the same
 * function to the registry during static initialisation. Lit materials go in as closures that
 * build the material when they are called.
 */
#include "games/toys/whackamole/whackamole_assets.h"

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"

namespace tb {
namespace {

void lit(Assets& a, const std::string& name, Color color, float specular) {
    // The closure can run after this call has returned, so it copies its values; a reference to
    // name could dangle by then.
    a.defineMaterial(name, [=] { return litMaterial(name, color, specular); });
}

}  // namespace

void defineWhackamoleAssets() {
    defineOnce("whackamole", [](Assets& a) {
        lit(a, "whackamole-grass", {0.40f, 0.76f, 0.34f, 1}, 0.05f);
        lit(a, "whackamole-soil", {0.50f, 0.34f, 0.20f, 1}, 0.0f);
        lit(a, "whackamole-hole", {0.12f, 0.07f, 0.04f, 1}, 0.0f);
        lit(a, "whackamole-fur", {0.62f, 0.43f, 0.30f, 1}, 0.15f);
        lit(a, "whackamole-snout", {1.0f, 0.66f, 0.70f, 1}, 0.3f);
        lit(a, "whackamole-eye", {0.05f, 0.04f, 0.05f, 1}, 0.9f);
        lit(a, "whackamole-wood", {0.86f, 0.66f, 0.40f, 1}, 0.1f);
        lit(a, "whackamole-steel", {0.92f, 0.26f, 0.24f, 1}, 0.7f);
        defineUnlitMaterial(a, "whackamole-dust", "glow");
        // Shares "glow" with the dust, but additive blending makes the stars brighten what lies
        // behind them.
        defineUnlitMaterial(a, "whackamole-star", "glow", BlendMode::Additive);
        defineSound(a, "whackamole-pop", PopParams{.pitch = 420.0f, .length = 0.18f, .seed = 3});
        defineSound(a, "whackamole-bonk",
                    CrunchParams{.pitch = 900.0f, .length = 0.28f, .density = 90.0f, .thud = 1.0f, .seed = 5});
        defineSound(a, "whackamole-knock",
                    TickParams{.pitch = 420.0f, .length = 0.12f, .noise = 0.4f, .decay = 0.03f, .seed = 9});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineWhackamoleAssets);

}  // namespace tb
