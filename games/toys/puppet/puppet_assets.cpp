/*
 * Registers the puppet game's materials and sounds with the asset registry in one defineOnce call,
 * so repeated calls add nothing. Static initialisation passes the same function to defineAtStart;
 * the constant holding the result is local to this source, so other games can use the same name.
 */
#include "games/toys/puppet/puppet_assets.h"

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"

namespace tb {
void definePuppetAssets() {
    // The key must differ from other games' keys, or defineOnce would take this list as already
    // registered.
    defineOnce("puppet", [](Assets& a) {
        defineLitMaterial(a, "puppet-skin", {1.0f, 0.82f, 0.66f, 1}, 0.3f);
        defineLitMaterial(a, "puppet-shirt", {0.25f, 0.62f, 0.95f, 1}, 0.35f);
        defineLitMaterial(a, "puppet-trousers", {0.95f, 0.55f, 0.18f, 1}, 0.3f);
        defineLitMaterial(a, "puppet-hat", {0.92f, 0.22f, 0.32f, 1}, 0.4f);
        defineLitMaterial(a, "puppet-eye", {0.10f, 0.08f, 0.12f, 1}, 0.8f);
        defineLitMaterial(a, "puppet-cheek", {1.0f, 0.55f, 0.60f, 1}, 0.2f);
        defineLitMaterial(a, "puppet-wood", {0.62f, 0.42f, 0.26f, 1}, 0.2f);
        defineLitMaterial(a, "puppet-string", {0.95f, 0.93f, 0.88f, 1}, 0.0f);
        defineLitMaterial(a, "puppet-stage", {0.45f, 0.28f, 0.20f, 1}, 0.2f);
        defineLitMaterial(a, "puppet-curtain", {0.55f, 0.10f, 0.18f, 1}, 0.15f);
        // The only entry here that names a picture; "glow" is not one this list defines.
        defineUnlitMaterial(a, "puppet-puff", "glow");
        defineSound(a, "puppet-knock", ClickParams{.pitch = 700.0f, .length = 0.12f, .brightness = 0.35f,
                                                   .noise = 0.3f, .decay = 0.02f, .release = 0.0f, .peak = 0.8f});
        defineSound(a, "puppet-thud", PopParams{.pitch = 160.0f, .length = 0.2f, .brightness = 0.2f, .noise = 0.5f});
        defineSound(a, "puppet-chime", ChimeParams{.pitch = 784.0f, .length = 1.1f});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(definePuppetAssets);

}  // namespace tb
