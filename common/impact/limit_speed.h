#pragma once
// LimitSpeed: keeps a body from moving faster than `maxSpeed`; every physics
// step a faster velocity is scaled down to that length, its direction kept.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"
#include "engine/physics3d/rigidbody.h"

namespace tb {

// `velocity` shortened to `maxSpeed` when it is longer (a negative cap
// counts as 0); unchanged otherwise.
Vec3 cappedVelocity(Vec3 velocity, float maxSpeed);

class LimitSpeed : public Behaviour {
public:
    float maxSpeed = 200.0f;  // units a second
    Handle<Rigidbody> rigid;  // the object's own body, set with the scene

    static void reflect(Reflection<LimitSpeed>& r);

    void fixedUpdate() override;
};

}  // namespace tb
