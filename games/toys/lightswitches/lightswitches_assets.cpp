/*
 * Registers the materials and the click sound that the light switch room looks up by name. The
 * small helpers wrap a recipe in a lambda and hand it to the asset store under its name, and
 * defineLightSwitchesAssets lists the recipes in one guarded group. That function is reached both
 * from the start-up hook at the end and from the room's template, so it has to stand being called
 * more than once.
 */
#include "games/toys/lightswitches/lightswitches_assets.h"

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"

namespace tb {
namespace {

// A lit surface that also shines by itself: a bulb, the moon.
void defineGlowingMaterial(Assets& a, const std::string& name, Color color, Color emission) {
    // Name and colours are captured by value, so the recipe does not depend on this call's
    // arguments still being there when it runs.
    a.defineMaterial(name, [name, color, emission] {
        Material m = litMaterial(name, color, 0.2f);
        m.emission = emission;
        return m;
    });
}

// A soft additive halo of `tint`, drawn from both sides.
void defineHalo(Assets& a, const std::string& name, Color tint) {
    a.defineMaterial(name, [name, tint] {
        // Additive blending brightens what lies behind and cannot darken it, so the overlapping
        // glows of a lamp add up.
        Material m = unlitMaterial(name, "glow", BlendMode::Additive);
        m.color = tint;
        m.cull = CullMode::None;
        return m;
    });
}

}  // namespace

void defineLightSwitchesAssets() {
    // The key marks the whole group as done, so a later call leaves the entries alone. A new asset
    // belongs inside this lambda.
    defineOnce("lightswitches", [](Assets& a) {
        // These names are repeated as plain strings in the room's template; a rename has to be
        // made in both places.
        defineLitMaterial(a, "lightswitches-wall", {0.86f, 0.74f, 0.62f, 1}, 0.05f);
        defineLitMaterial(a, "lightswitches-skirting", {0.95f, 0.92f, 0.86f, 1}, 0.2f);
        defineLitMaterial(a, "lightswitches-floor", {0.55f, 0.36f, 0.24f, 1}, 0.25f);
        defineLitMaterial(a, "lightswitches-rug", {0.46f, 0.30f, 0.52f, 1}, 0.05f);
        defineLitMaterial(a, "lightswitches-desk", {0.42f, 0.27f, 0.18f, 1}, 0.3f);
        defineLitMaterial(a, "lightswitches-frame", {0.93f, 0.91f, 0.86f, 1}, 0.3f);
        defineLitMaterial(a, "lightswitches-night", {0.10f, 0.14f, 0.32f, 1}, 0.6f);
        defineLitMaterial(a, "lightswitches-brass", {0.86f, 0.66f, 0.32f, 1}, 0.8f);
        defineLitMaterial(a, "lightswitches-shade", {0.98f, 0.84f, 0.55f, 1}, 0.2f);
        defineLitMaterial(a, "lightswitches-lamp", {0.20f, 0.46f, 0.44f, 1}, 0.6f);
        defineLitMaterial(a, "lightswitches-white", {0.97f, 0.96f, 0.93f, 1}, 0.5f);
        defineLitMaterial(a, "lightswitches-black", {0.13f, 0.13f, 0.15f, 1}, 0.7f);
        // The rockers are a shade lighter than their plates so that they stand out from them.
        defineLitMaterial(a, "lightswitches-rocker-white", {1.0f, 1.0f, 0.98f, 1}, 0.6f);
        defineLitMaterial(a, "lightswitches-rocker-black", {0.22f, 0.22f, 0.25f, 1}, 0.8f);
        defineGlowingMaterial(a, "lightswitches-moon", {0.9f, 0.9f, 0.8f, 1}, {0.85f, 0.85f, 0.75f, 1});
        defineGlowingMaterial(a, "lightswitches-bulb", {1.0f, 0.95f, 0.8f, 1}, {1.0f, 0.9f, 0.6f, 1});
        defineGlowingMaterial(a, "lightswitches-led-on", {0.4f, 1.0f, 0.5f, 1}, {0.3f, 0.9f, 0.4f, 1});
        // Plain lit, without emission: the dark counterpart of the led-on material above, which
        // shines by itself.
        defineLitMaterial(a, "lightswitches-led-off", {0.35f, 0.12f, 0.10f, 1}, 0.5f);
        defineHalo(a, "lightswitches-halo", {1.0f, 0.85f, 0.5f, 0.9f});
        defineHalo(a, "lightswitches-pool", {1.0f, 0.8f, 0.45f, 0.35f});
        defineHalo(a, "lightswitches-desk-halo", {1.0f, 0.65f, 0.3f, 0.9f});
        defineHalo(a, "lightswitches-moonlight", {0.5f, 0.6f, 1.0f, 0.35f});
        // Given no tint here, because the sparks bring their own start colours, one pair for each
        // look.
        defineUnlitMaterial(a, "lightswitches-spark", "glow", BlendMode::Additive);
        defineSound(a, "lightswitches-click", ClickParams{.pitch = 1900.0f, .length = 0.09f, .brightness = 0.5f,
                                                          .noise = 0.35f, .decay = 0.008f, .release = 0.0f});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineLightSwitchesAssets);

}  // namespace tb
