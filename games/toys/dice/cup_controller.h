#pragma once
// The tray tilts with the phone, about its own x axis only and by a small
// angle. The phone's attitude is read from its acceleration (the direction
// of gravity it feels); the attitude on the second frame is the calibration
// every later frame is measured against.
#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/math/quat.h"

namespace tb {

class CupController : public Behaviour {
public:
    float maxSpeed = 4.0f;     // how fast the tray follows the phone (per second)
    Quat Rotation_Origin;      // the calibration

    static void reflect(Reflection<CupController>& r) {
        r.field("maxSpeed", &CupController::maxSpeed);
        r.field("Rotation_Origin", &CupController::Rotation_Origin);
    }

    void start() override;

    // The phone's attitude: the turn from lying flat, screen up, to where
    // gravity points now (flat when the device reports no acceleration).
    static Quat attitudeOf(Vec3 acceleration);

private:
    Routine followThePhone();
};

}  // namespace tb
