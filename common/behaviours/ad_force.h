#pragma once
// A constant push: every physics step an impulse of (0, 50, -125) in world
// axes goes to the body it is given. Without a body it does nothing.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/physics3d/rigidbody.h"

namespace tb {

class AdForce : public Behaviour {
public:
    static constexpr Vec3 kImpulse{0.0f, 50.0f, -125.0f};  // N·s per physics step

    Handle<Rigidbody> m_Rigidbody;  // the body pushed (a scene value)
    float m_Thrust = 150.0f;        // kept for the scenes that set it; the push does not read it

    static void reflect(Reflection<AdForce>& r);

    void fixedUpdate() override;
};

}  // namespace tb
