#pragma once
// A small path-following agent for a vehicle on the ground: given a
// destination it turns and drives there over its walkable area at its
// speed, turning rate and acceleration, keeping its height; stopped, it
// brakes where it is. Disabled, it does nothing.
#include "engine/core/behaviour.h"
#include "engine/math/vec.h"
#include "games/throwing/harvest/rules/drive.h"

namespace tb {

class PathAgent : public Behaviour {
public:
    float speed = 4.0f;
    float angularSpeed = 140.0f;  // degrees per second
    float acceleration = 8.0f;
    float stoppingDistance = 0.25f;
    // The walkable area (world x and z).
    float areaMinX = -6.0f, areaMaxX = 6.0f;
    float areaMinZ = -9.0f, areaMaxZ = 9.0f;
    bool isStopped = true;
    bool hasDestination = false;
    Vec3 destination;
    float currentSpeed = 0.0f;

    static void reflect(Reflection<PathAgent>& r);

    // Heads for `target` (taken to the walkable area's nearest point).
    void setDestination(Vec3 target);
    void stop() { isStopped = true; }
    void resume() { isStopped = false; }
    // The point it will stop at.
    Vec3 steeringTarget() const;
    // True once it stands within stoppingDistance of its destination.
    bool arrived() const;

    void update() override;

private:
    harvest::WalkableArea area() const { return {areaMinX, areaMaxX, areaMinZ, areaMaxZ}; }
};

}  // namespace tb
