/*
 * Eases the tray towards the phone's tilt since calibration, once a frame.
 */
#include "games/toys/dice/cup_controller.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/input/input.h"

namespace tb {

Quat CupController::attitudeOf(Vec3 acceleration) {
    if (sqrLength(acceleration) < 1e-6f) return Quat::identity();
    return fromToRotation({0.0f, 0.0f, -1.0f}, normalized(acceleration));
}

void CupController::start() { startRoutine(followThePhone()); }

Routine CupController::followThePhone() {
    co_await nextFrame();
    Rotation_Origin = attitudeOf(input().acceleration()) * fromEuler(0.0f, 0.0f, 180.0f);
    // At the calibrated attitude these half turns cancel the one in Rotation_Origin, so the target
    // is no rotation.
    const Quat addend = fromEuler(180.0f, 180.0f, 0.0f);
    for (;;) {
        const Quat target = (inverse(Rotation_Origin) * attitudeOf(input().acceleration())) * addend;
        const Quat step = lerp(transform().rotation(), target, std::clamp(maxSpeed * deltaTime(), 0.0f, 1.0f));
        // Dropping y and z leaves a turn about x; with w near 1, the limit of 0.1 is about 11.5
        // degrees.
        transform().setRotation(normalized(Quat{std::clamp(step.x, -0.1f, 0.1f), 0.0f, 0.0f, step.w}));
        co_await nextFrame();
    }
}

}  // namespace tb
