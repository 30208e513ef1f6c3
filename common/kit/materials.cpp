/*
 * Builds materials by value and registers recipes for them by name. The define functions give the
 * registry a closure, so the material, and the texture lookup inside it, is made when that closure
 * runs.
 */
#include "common/kit/materials.h"

#include "engine/assets/assets.h"

namespace tb {

Material litMaterial(std::string name, Color color, float specular, const std::string& texture) {
    Material m;
    m.name = std::move(name);
    m.color = color;
    m.specular = specular;
    // An empty name skips the lookup and leaves the material's default texture in place.
    if (!texture.empty()) m.texture = assets().texture(texture);
    return m;
}

Material unlitMaterial(std::string name, const std::string& texture, BlendMode blend) {
    Material m;
    m.name = std::move(name);
    m.shading = Shading::Unlit;
    m.blend = blend;
    m.texture = assets().texture(texture);
    return m;
}

void defineLitMaterial(Assets& registry, const std::string& name, Color color, float specular,
                       const std::string& texture) {
    // Captured by value, because the reference parameters may be gone when the closure runs.
    registry.defineMaterial(name, [name, color, specular, texture] { return litMaterial(name, color, specular, texture); });
}

void defineUnlitMaterial(Assets& registry, const std::string& name, const std::string& texture, BlendMode blend) {
    registry.defineMaterial(name, [name, texture, blend] { return unlitMaterial(name, texture, blend); });
}

}  // namespace tb
