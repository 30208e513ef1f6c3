/*
 * Turns a flick's duration into a power and its aim into a unit direction, keeping no state
 * between calls.
 */
#include "common/throw/flick_power.h"

#include <cmath>

namespace tb {

float FlickPower::at(float elapsed) const {
    if (elapsed < timeMin) return powerMax;
    if (elapsed > timeMax) return powerMin;
    const float span = timeMax - timeMin;
    if (span <= 0.0f) return powerMax;
    // With the default values, 0.375 s gives a share of 0.5 and a power of 12 - 0.5 * 9 = 7.5.
    const float share = (elapsed - timeMin) / span;
    return powerMax - slope * share * (powerMax - powerMin);
}

Vec3 flickDirection(Vec3 aim, Vec3 shotPoint, float power, float offsetY, float originScale) {
    const float lift = std::fabs(power) > kFlickPowerEpsilon ? offsetY / power : 0.0f;
    const Vec3 offset = aim + Vec3{0.0f, lift, 0.0f} - shotPoint * originScale;
    const float size = length(offset);
    // The negated comparison also catches NaN, which would pass a plain "size <= 1e-5f" test.
    if (!(size > 1e-5f) || !std::isfinite(size)) return {};
    return offset / size;
}

}  // namespace tb
