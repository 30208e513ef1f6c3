/*
 * Caps a body's speed by reading its velocity each physics step and writing back a shortened one
 * when needed.
 */
#include "common/impact/limit_speed.h"

#include <algorithm>

#include "engine/core/handle_codec.h"

namespace tb {

Vec3 cappedVelocity(Vec3 velocity, float maxSpeed) {
    const float cap = std::max(maxSpeed, 0.0f);
    const float speed = length(velocity);
    // Past this line the speed is above a cap of at least 0, so the division is never by zero.
    // Speed 10 with cap 4 scales by 0.4.
    if (!(speed > cap)) return velocity;
    return velocity * (cap / speed);
}

void LimitSpeed::reflect(Reflection<LimitSpeed>& r) {
    r.field("maxSpeed", &LimitSpeed::maxSpeed);
    r.field("rigid", &LimitSpeed::rigid);
}

void LimitSpeed::fixedUpdate() {
    Rigidbody* body = rigid.get();
    if (!body || body->isKinematic) return;
    const Vec3 velocity = body->velocity();
    const Vec3 capped = cappedVelocity(velocity, maxSpeed);
    // Written back just when the cap changed it.
    if (capped != velocity) body->setVelocity(capped);
}

}  // namespace tb
