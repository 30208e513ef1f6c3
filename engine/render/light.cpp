/*
 * Keeps an enabled light listed in the scene's render world and takes its direction from the
 * transform.
 */
#include "engine/render/light.h"

#include "engine/core/scene.h"
#include "engine/render/internal/render_world.h"

namespace tb {

void Light::reflect(Reflection<Light>& r) {
    r.field("color", &Light::color);
    r.field("intensity", &Light::intensity);
    r.field("shadows", &Light::shadows);
}

Vec3 Light::direction() const { return transform().forward(); }

void Light::onEnable() { renderWorld(scene()).add(*this); }

// Looks up the render world without creating one.
void Light::onDisable() {
    if (auto* world = scene().findSystem<RenderWorld>()) world->remove(*this);
}

}  // namespace tb
