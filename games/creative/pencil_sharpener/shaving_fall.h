#pragma once
// A pencil shaving: it springs out of the sharpener, tumbles down under
// gravity, and fades and removes itself after `lifetime` seconds, so the
// floor never fills up.
#include "engine/core/behaviour.h"
#include "engine/math/vec.h"

namespace tb {

class ShavingFall : public Behaviour {
public:
    Vec3 velocity;            // set at random when it first runs
    float spin = 0.0f;        // degrees per second about the view axis
    float gravity = 9.0f;
    float lifetime = 2.5f;
    float floorY = -6.0f;     // world height it settles on
    float age = 0.0f;

    static void reflect(Reflection<ShavingFall>& r) {
        r.field("velocity", &ShavingFall::velocity);
        r.field("spin", &ShavingFall::spin);
        r.field("gravity", &ShavingFall::gravity);
        r.field("lifetime", &ShavingFall::lifetime);
        r.field("floorY", &ShavingFall::floorY);
        r.field("age", &ShavingFall::age);
    }

    void start() override;
    void update() override;
};

}  // namespace tb
