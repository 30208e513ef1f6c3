/*
 * Computes one time step of a vehicle's motion from plain values. The step limits the turn first,
 * derives a wanted speed from the remaining angle and distance, moves the actual speed towards it,
 * and then advances along the new heading within the area.
 */
#include "games/throwing/harvest/rules/drive.h"

#include <algorithm>
#include <cmath>

namespace tb::harvest {
namespace {

constexpr float kDegrees = 57.29578f;

// a - b folded into (-180, 180].
float angleBetween(float a, float b) {
    // fmod leaves a value between -360 and 360, so one correction is enough: 170 against -170
    // gives 340, then -20.
    float d = std::fmod(a - b, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

float towards(float value, float target, float step) {
    if (std::fabs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

}  // namespace

// std::clamp requires each minimum to be no greater than its maximum.
GroundPoint WalkableArea::closestPoint(GroundPoint p) const {
    return {std::clamp(p.x, minX, maxX), std::clamp(p.z, minZ, maxZ)};
}

// x comes first in atan2 because 0 degrees lies along +z; a target straight along +x gives 90.
float headingTowards(GroundPoint from, GroundPoint to) { return std::atan2(to.x - from.x, to.z - from.z) * kDegrees; }

DriveState drive(const DriveState& state, GroundPoint destination, bool driving, const WalkableArea& area,
                 const DriveSettings& settings, float dt) {
    DriveState next = state;
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (!(dt > 0.0f)) return next;
    const GroundPoint goal = area.closestPoint(destination);
    const float dx = goal.x - state.position.x, dz = goal.z - state.position.z;
    const float distance = std::sqrt(dx * dx + dz * dz);
    float wanted = 0.0f;
    if (driving && distance > settings.stoppingDistance) {
        const float turn = angleBetween(headingTowards(state.position, goal), state.heading);
        const float step = settings.angularSpeed * dt;
        next.heading = state.heading + std::clamp(turn, -step, step);
        // Slow through sharp turns, and ease in to the stop.
        const float facing = std::max(0.0f, std::cos(turn / kDegrees));
        // The distance needed to stop from top speed, v squared over 2a: 16 / 16 = 1 unit at speed
        // 4 and acceleration 8. Half a unit from the goal the wanted speed is then 2.
        const float brakingDistance = settings.speed * settings.speed / (2.0f * std::max(settings.acceleration, 1e-3f));
        wanted = settings.speed * facing * std::min(1.0f, distance / std::max(brakingDistance, 1e-3f));
        // A floor against endless creeping, since the eased speed shrinks with the distance. It
        // scales with facing too, so a goal behind still gives 0 and the vehicle turns on the spot
        // once it has slowed.
        wanted = std::max(wanted, std::min(settings.speed, 0.6f) * facing);
    }
    next.speed = towards(state.speed, wanted, settings.acceleration * dt);
    const float rad = next.heading / kDegrees;
    float move = next.speed * dt;
    // Keeps a long step from overshooting the goal; a braking vehicle skips the cap and rolls out.
    if (driving && distance > settings.stoppingDistance) move = std::min(move, distance);
    next.position =
        area.closestPoint({state.position.x + std::sin(rad) * move, state.position.z + std::cos(rad) * move});
    next.heading = angleBetween(next.heading, 0.0f);
    return next;
}

}  // namespace tb::harvest
