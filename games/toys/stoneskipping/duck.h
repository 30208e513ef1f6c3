#pragma once
// The duck: it swims from waypoint to waypoint of the manager's list, and a
// stone that reaches it scores once, quacks and plays its hit animation.
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/render/particle_system.h"

namespace tb {

class duck : public Behaviour {
public:
    static constexpr int kWaypoints = 7;
    static constexpr float kArrived = 0.001f;
    static constexpr float kRecover = 1.0f;
    static constexpr float kStoneLife = 0.5f;

    float speed = 1.0f;          // units per second
    Handle<SceneObject> target;  // the waypoint it swims to
    Handle<Animator> anim;       // with the bool "duckhit"
    Handle<ParticleSystem> feathers;

    static void reflect(Reflection<duck>& r) {
        r.field("speed", &duck::speed);
        r.field("target", &duck::target);
        r.field("anim", &duck::anim);
        r.field("feathers", &duck::feathers);
        r.method("duckhitfalse", &duck::duckhitfalse);
    }

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    void duckhitfalse();

private:
    void pickTarget();
};

}  // namespace tb
