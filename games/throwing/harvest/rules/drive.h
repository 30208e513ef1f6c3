#pragma once
// How a vehicle drives over a flat walkable area towards a destination: it
// turns towards the next point of its path at a limited rate, speeds up and
// slows down at a limited rate, slows while turning sharply, and stops
// within a small distance of the destination. Destinations off the area are
// taken to its nearest point. Plain values, no engine behind them:
// positions are (x, z) on the ground, headings degrees clockwise seen from
// above with 0 along +z.
namespace tb::harvest {

struct GroundPoint {
    float x = 0.0f;
    float z = 0.0f;
};

// The walkable area: one rectangle of the ground.
struct WalkableArea {
    float minX = -1.0f, maxX = 1.0f;
    float minZ = -1.0f, maxZ = 1.0f;

    bool contains(GroundPoint p) const { return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ; }
    // The point of the area nearest to `p` (`p` itself inside it).
    GroundPoint closestPoint(GroundPoint p) const;
};

struct DriveSettings {
    float speed = 4.0f;           // top speed, units per second
    float angularSpeed = 140.0f;  // top turning rate, degrees per second
    float acceleration = 8.0f;    // units per second squared, up and down
    float stoppingDistance = 0.25f;
};

struct DriveState {
    GroundPoint position;
    float heading = 0.0f;
    float speed = 0.0f;
};

// One step of `dt` seconds. `driving` false brakes to a halt where it is.
DriveState drive(const DriveState& state, GroundPoint destination, bool driving, const WalkableArea& area,
                 const DriveSettings& settings, float dt);

// The heading (degrees) that looks from `from` to `to`.
float headingTowards(GroundPoint from, GroundPoint to);

}  // namespace tb::harvest
