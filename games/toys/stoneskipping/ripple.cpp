/*
 * Widens a ring quickly at first and then more slowly while it fades evenly, and destroys its
 * object once the lifetime is over.
 */
#include "games/toys/stoneskipping/ripple.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"

namespace tb {

void Ripple::start() {
    // Each ring fades on its own copy of the material.
    if (MeshRenderer* look = object().getInChildren<MeshRenderer>(); look && look->sharedMaterial)
        look->sharedMaterial = look->sharedMaterial->clone();
    // Applies the starting size and opacity at once.
    update();
}

void Ripple::update() {
    age_ += deltaTime();
    const float share = std::clamp(age_ / std::max(lifetime, 1e-3f), 0.0f, 1.0f);
    // Eases out: at half the lifetime the ring has done 1 - 0.5 * 0.5 = 75% of its growth.
    const float eased = 1.0f - (1.0f - share) * (1.0f - share);
    const float size = startSize + (endSize - startSize) * eased;
    transform().setLocalScale({size, 1.0f, size});
    if (MeshRenderer* look = object().getInChildren<MeshRenderer>(); look && look->sharedMaterial)
        look->sharedMaterial->color.a = 0.8f * (1.0f - share);
    if (share >= 1.0f) scene().destroy(object());
}

}  // namespace tb
