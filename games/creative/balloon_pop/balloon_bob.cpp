/*
 * Adds sine offsets to the pose saved in start, so they do not pile up over frames.
 */
#include "games/creative/balloon_pop/balloon_bob.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace tb {

void BalloonBob::start() {
    rest_ = transform().localPosition();
    restTilt_ = transform().localEulerAngles().z;
}

void BalloonBob::update() {
    const float t = time() * speed + phase;
    transform().setLocalPosition(rest_ + Vec3{0.0f, std::sin(t) * height, 0.0f});
    // At 0.7 of the bob's rate, the sway drifts in and out of step with it.
    transform().setLocalEulerAngles({0.0f, 0.0f, restTilt_ + std::sin(t * 0.7f + 1.3f) * sway});
}

}  // namespace tb
