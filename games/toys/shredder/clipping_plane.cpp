/*
 * Feeds a cutting plane to a material and reports contact with the machine by raising the
 * manager's `triggerstart`, whether that contact arrives as a trigger or as a collision.
 */
#include "games/toys/shredder/clipping_plane.h"

#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "games/toys/shredder/shredder_manager.h"

namespace tb {

void ClippingPlane::reflect(Reflection<ClippingPlane>& r) {
    r.property<ClippingPlane, Vec4>("_Plane", [](const ClippingPlane& c) { return c.plane(); });
}

Vec4 ClippingPlane::plane() const {
    const Vec3 n = normalized(transform().up());
    const Vec3 p = transform().position();
    // A point q is on the up side when dot(q, n) + w is positive: with up = +Y at height 2, w is
    // -2 and a point at height 3 gives 1.
    return {n.x, n.y, n.z, -dot(p, n)};
}

void ClippingPlane::lateUpdate() {
    if (!mat) return;
    mat->clipping = true;
    mat->clipPlane = plane();
}

void ClippingPlane::onTriggerEnter(Collider& other) { touched(other.object()); }

void ClippingPlane::onCollisionEnter(const Collision& collision) {
    if (const SceneObject* other = collision.object.get()) touched(*other);
}

void ClippingPlane::touched(const SceneObject& other) {
    if (!other.compareTag("sandingmachine")) return;
    if (ShredderManager* manager = ShredderManager::instance.get()) manager->triggerstart = true;
}

}  // namespace tb
