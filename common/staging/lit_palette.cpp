/*
 * Registers one material builder per palette entry. Each builder captures its name and colour by
 * value, because the loop's variables end before a later call.
 */
#include "common/staging/lit_palette.h"

#include "common/kit/materials.h"
#include "engine/assets/assets.h"

namespace tb {

void defineLitPalette(Assets& registry, const std::string& prefix, std::span<const LitColour> palette) {
    for (const LitColour& c : palette) {
        const std::string name = prefix + c.name;
        registry.defineMaterial(name, [name, c] { return litMaterial(name, c.color, c.specular); });
    }
}

}  // namespace tb
