// The pointer pass of PhysicsWorld2D: down, drag, up, enter and exit hooks
// for the collider under the primary pointer (the first touch or the mouse).
#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics2d/world2d_internal.h"

namespace tb {
namespace {

enum class PointerHook { Down, Drag, Up, Enter, Exit };

void send(Collider2D& collider, PointerHook hook) {
    std::vector<Handle<Behaviour>> targets;
    for (const auto& c : collider.object().components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
    for (const Handle<Behaviour>& h : targets) {
        Behaviour* b = h.get();
        if (!b || !b->isActiveAndEnabled()) continue;
        switch (hook) {
            case PointerHook::Down: b->onPointerDown(); break;
            case PointerHook::Drag: b->onPointerDrag(); break;
            case PointerHook::Up: b->onPointerUp(); break;
            case PointerHook::Enter: b->onPointerEnter(); break;
            case PointerHook::Exit: b->onPointerExit(); break;
        }
    }
}

}  // namespace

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
    const Input& input = scene.input();
    const CameraView* camera = mainCamera(scene);
    Collider2D* under = camera && !colliders_.empty() ? pick(*camera, input.mousePosition()) : nullptr;

    Collider2D* was = hovered_.get();
    if (under != was) {
        hovered_ = under;
        if (was) send(*was, PointerHook::Exit);
        if (Collider2D* now = hovered_.get()) send(*now, PointerHook::Enter);
    }
    if (input.getMouseButtonDown(0)) {
        pressed_ = under;
        if (Collider2D* p = pressed_.get()) send(*p, PointerHook::Down);
    } else if (input.getMouseButton(0)) {
        if (Collider2D* p = pressed_.get()) send(*p, PointerHook::Drag);
    }
    if (input.getMouseButtonUp(0)) {
        if (Collider2D* p = pressed_.get()) send(*p, PointerHook::Up);
        pressed_.reset();
    }
}

}  // namespace tb
