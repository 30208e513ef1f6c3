#pragma once
// A magnetic body: the player's magnet or a nail. Its strength and pole
// decide how it pushes and pulls the others; a body without a rigid body
// acts on the others but is not moved itself.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/physics3d/rigidbody.h"

namespace tb {

class Magnet : public Behaviour {
public:
    float MagnetForce = 5.0f;
    std::string MagneticPole = "north";  // "north" or "south"
    Handle<Rigidbody> body;              // its own rigid body, taken when created

    static void reflect(Reflection<Magnet>& r) {
        r.field("MagnetForce", &Magnet::MagnetForce);
        r.field("MagneticPole", &Magnet::MagneticPole);
        r.field("body", &Magnet::body);
    }

    void awake() override { body = object().get<Rigidbody>(); }
};

}  // namespace tb
