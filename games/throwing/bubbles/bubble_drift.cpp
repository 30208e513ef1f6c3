/*
 * Sways its body sideways with a sine force on each physics step; scaling by mass makes light and
 * heavy bodies accelerate alike.
 */
#include "games/throwing/bubbles/bubble_drift.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/rigidbody2d.h"

namespace tb {

void BubbleDrift::fixedUpdate() {
    Rigidbody2D* body = object().get<Rigidbody2D>();
    if (!body || SwayPeriod <= 0.0f) return;
    const float swing = std::sin(time() * 2.0f * kPi / SwayPeriod + SwayPhase);
    body->addForce({Sway * body->mass * swing, 0.0f});
}

}  // namespace tb
