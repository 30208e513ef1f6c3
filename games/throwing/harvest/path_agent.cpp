/*
 * Connects a scene object to the plain driving rules in drive.cpp. Each update packs the transform
 * and settings into values, lets harvest::drive compute one step, and writes position and heading
 * back; only currentSpeed is carried between frames here. Stopping keeps the destination, so
 * resume heads for it again unless a new one is set.
 */
#include "games/throwing/harvest/path_agent.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/math/quat.h"

namespace tb {

void PathAgent::reflect(Reflection<PathAgent>& r) {
    r.field("speed", &PathAgent::speed);
    r.field("angularSpeed", &PathAgent::angularSpeed);
    r.field("acceleration", &PathAgent::acceleration);
    r.field("stoppingDistance", &PathAgent::stoppingDistance);
    r.field("areaMinX", &PathAgent::areaMinX);
    r.field("areaMaxX", &PathAgent::areaMaxX);
    r.field("areaMinZ", &PathAgent::areaMinZ);
    r.field("areaMaxZ", &PathAgent::areaMaxZ);
    r.field("isStopped", &PathAgent::isStopped);
    r.field("hasDestination", &PathAgent::hasDestination);
    r.field("destination", &PathAgent::destination);
    r.field("currentSpeed", &PathAgent::currentSpeed);
    r.method("stop", &PathAgent::stop);
    r.method("resume", &PathAgent::resume);
    r.method("arrived", &PathAgent::arrived);
}

void PathAgent::setDestination(Vec3 target) {
    // A non-finite target is dropped and the previous one stays. Height is not tested because
    // steering uses x and z alone.
    if (!std::isfinite(target.x) || !std::isfinite(target.z)) return;
    destination = target;
    hasDestination = true;
}

Vec3 PathAgent::steeringTarget() const {
    const harvest::GroundPoint p = area().closestPoint({destination.x, destination.z});
    return {p.x, transform().position().y, p.z};
}

bool PathAgent::arrived() const {
    if (!hasDestination) return true;
    // Measures to the clamped point, or a target off the area could never be reached: with
    // areaMaxX 6 and a target at x 9, standing at x 5.8 on the same z is 0.2 away and counts as
    // arrived.
    const Vec3 goal = steeringTarget();
    const Vec3 here = transform().position();
    return std::hypot(goal.x - here.x, goal.z - here.z) <= stoppingDistance;
}

void PathAgent::update() {
    Transform& t = transform();
    const Vec3 here = t.position();
    const harvest::DriveState now{{here.x, here.z}, t.eulerAngles().y, currentSpeed};
    const harvest::DriveSettings settings{speed, angularSpeed, acceleration, stoppingDistance};
    const bool driving = hasDestination && !isStopped;
    const harvest::DriveState next =
        harvest::drive(now, {destination.x, destination.z}, driving, area(), settings, deltaTime());
    currentSpeed = next.speed;
    // Height is kept from the transform, while any pitch or roll is reset to zero.
    t.setPosition({next.position.x, here.y, next.position.z});
    t.setRotation(fromEuler(0.0f, next.heading, 0.0f));
}

}  // namespace tb
