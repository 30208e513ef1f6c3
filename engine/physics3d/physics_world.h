#pragma once
// The 3D physics world of a scene: a system that steps the bodies each fixed
// step, delivers contact hooks after the step and pointer hooks on
// colliders. physics3d(scene) finds it or installs it, so nothing needs
// wiring.
//
// Per fixed step: read world gravity from the scene's environment; move
// bodies and colliders whose transforms were written; apply drag, forces and
// springs; step; write dynamic poses back into transforms; deliver
// collision and trigger hooks (enter, stay, exit) in a fixed order.
//
// Pointer pass (after the fixed steps): the ray of the main camera through
// the primary pointer (touch 0 or the mouse) picks the nearest collider on
// a layer the camera draws (never "Ignore Raycast"). onPointerDown goes to
// the collider pressed, onPointerDrag every later frame while held and
// onPointerUp on release, both to the collider pressed wherever the pointer
// is; onPointerEnter and onPointerExit follow the collider under the
// pointer while it is down.
#include <memory>

#include "engine/core/scene_system.h"

namespace tb {

class Scene;

namespace physics3d_detail {
struct WorldState;
}

class PhysicsWorld3D final : public SceneSystem {
public:
    explicit PhysicsWorld3D(Scene& scene);
    ~PhysicsWorld3D() override;

    void fixedStep(Scene& scene, float step) override;
    void pointer(Scene& scene) override;

    // Bodies and colliders in the world now.
    int bodyCount() const;
    int colliderCount() const;

    physics3d_detail::WorldState& state() { return *state_; }

private:
    std::unique_ptr<physics3d_detail::WorldState> state_;
};

PhysicsWorld3D& physics3d(Scene& scene);

}  // namespace tb
