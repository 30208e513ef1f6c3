/*
 * Times how long a body has stayed slow and then puts it to sleep; a faster step, sleep or
 * kinematic control restarts the count.
 */
#include "games/toys/marbles/settle_when_slow.h"

#include "engine/core/scene.h"
#include "engine/physics3d/rigidbody.h"

namespace tb {

void SettleWhenSlow::fixedUpdate() {
    Rigidbody* body = object().get<Rigidbody>();
    if (!body || body->isKinematic || body->isSleeping()) {
        slowFor_ = 0.0f;
        return;
    }
    const Vec3 v = body->velocity();
    // Squared speeds, to spare a root: 0.15 becomes 0.0225.
    if (dot(v, v) >= restSpeed * restSpeed) {
        slowFor_ = 0.0f;
        return;
    }
    slowFor_ += scene().clock().fixedDeltaTime();
    if (slowFor_ >= restTime) {
        body->sleep();
        slowFor_ = 0.0f;
    }
}

}  // namespace tb
