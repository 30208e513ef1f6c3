#pragma once
// Rolls its rigid body by tilting the phone. Every frame the device
// acceleration (in g) sets the wanted velocity, tiltSpeed units per second
// per g: dx from the x axis, dy from the y axis. Every physics step the body
// moves at exactly (dx, 0, dy), on the horizontal plane: a phone lying flat
// stops it at once, and it never sinks or falls.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace tb {

class Rigidbody;

class MobileTiltScript : public Behaviour {
public:
    float tiltSpeed = 2.0f;  // units per second per g
    float dx = 0.0f;         // the velocity last derived from the tilt, world x
    float dy = 0.0f;         // and world z

    static void reflect(Reflection<MobileTiltScript>& r);

    // Takes the rigid body on its own object.
    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    Handle<Rigidbody> body_;
};

}  // namespace tb
