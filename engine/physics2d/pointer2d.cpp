// The pointer pass of PhysicsWorld2D: the collider under the primary
// pointer (the first touch or the mouse); core's tracker sends the hooks.
#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics2d/internal/world2d_internal.h"

namespace tb {

// The collider nearest the camera under the screen point; among equals the
// latest to join the world. Layer 2 and layers the camera does not draw are
// skipped.
Collider2D* PhysicsWorld2D::pick(const CameraView& camera, Vec2 screen) {
    sync();
    const std::uint32_t mask = camera.cullingMask() & Physics2D::kDefaultRaycastLayers;
    const Ray ray = camera.screenPointToRay(screen);
    if (!camera.isOrthographic()) {
        const auto hits = rayIntersections(ray, Physics2D::kUnlimited, mask);
        return hits.empty() ? nullptr : hits.front().collider;
    }
    const Vec3 world = camera.screenToWorldPoint({screen.x, screen.y, 0.0f});
    Collider2D* best = nullptr;
    float bestDepth = 0.0f;
    for (Collider2D* c : collidersAtPoint({world.x, world.y}, mask)) {
        const float depth = dot(c->transform().position() - ray.origin, ray.direction);
        if (!best || depth < bestDepth || (depth == bestDepth && c->sequence_ > best->sequence_)) {
            best = c;
            bestDepth = depth;
        }
    }
    return best;
}

void PhysicsWorld2D::pointer(Scene& scene) {
    pointerHooks_.update(scene.input(), [this, &scene]() -> Component* {
        const CameraView* camera = mainCamera(scene);
        return camera && !colliders_.empty() ? pick(*camera, scene.input().mousePosition()) : nullptr;
    });
}

}  // namespace tb
