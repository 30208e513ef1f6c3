#pragma once
// The cube's grid geometry without any engine type: the six named axes, the
// sticker colours, integer grid vectors and the 24 rotations that map the
// grid onto itself (signed permutations), written the way the engine writes
// rotations: a positive turn about an axis n moves a point p towards n x p,
// and Euler angles apply Z first, then X, then Y.
#include <array>
#include <cstdint>

namespace tb {

enum class RubikColor : std::int32_t { Yellow = 0, White = 1, Red = 2, Orange = 3, Green = 4, Blue = 5 };

// For a transform: X is its right vector, Y its up, Z its forward, and the
// R_ names are their negations.
enum class AxisName : std::int32_t { X = 0, Y = 1, Z = 2, R_X = 3, R_Y = 4, R_Z = 5 };

struct GridVec {
    int x = 0, y = 0, z = 0;
    bool operator==(const GridVec&) const = default;
};
constexpr GridVec operator+(GridVec a, GridVec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr GridVec operator-(GridVec a, GridVec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr GridVec operator-(GridVec a) { return {-a.x, -a.y, -a.z}; }
constexpr GridVec operator*(int s, GridVec a) { return {s * a.x, s * a.y, s * a.z}; }
constexpr int dot(GridVec a, GridVec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr GridVec cross(GridVec a, GridVec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Non-zero and at a right angle: the grid form of the perpendicular test.
constexpr bool perpendicular(GridVec a, GridVec b) {
    return dot(a, a) != 0 && dot(b, b) != 0 && dot(a, b) == 0;
}

// The unit vector of an axis in its transform's own frame. R_Z and any
// value outside 0 to 4 give -Z.
GridVec axisVector(AxisName axis);
// X <-> R_X, Y <-> R_Y; R_Z and any value outside 0 to 4 give Z.
AxisName oppositeAxis(AxisName axis);
// The axis whose vector has the largest dot product with (x, y, z), tried
// in the order X, Y, Z, R_X, R_Y, R_Z; a later one wins only when strictly
// larger.
AxisName nearestAxis(double x, double y, double z);
inline AxisName nearestAxis(GridVec v) { return nearestAxis(v.x, v.y, v.z); }

// A rotation of the grid onto itself, held as the images of the x, y and z
// unit vectors.
struct Orientation {
    std::array<GridVec, 3> columns{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    GridVec operator*(GridVec v) const { return v.x * columns[0] + v.y * columns[1] + v.z * columns[2]; }
    // `other` first, then this.
    Orientation operator*(const Orientation& other) const {
        return {{{*this * other.columns[0], *this * other.columns[1], *this * other.columns[2]}}};
    }
    GridVec forward() const { return columns[2]; }
    bool operator==(const Orientation&) const = default;
};

// `quarters` quarter turns about an axis (negative: the other way).
Orientation quarterTurn(AxisName axis, int quarters);
// Euler angles in degrees, each rounded to the nearest multiple of 90.
Orientation orientationFromEuler(int x, int y, int z);
// The one Euler triple the grid uses for an orientation, each angle 0, 90,
// 180 or 270: x is never 180, and at the poles (x 90 or 270) z is 0.
GridVec eulerOf(const Orientation& orientation);
// All 24, in the order of their Euler triples (x, then z, then y).
const std::array<Orientation, 24>& allOrientations();
// The grid rotation closest to a rotation given by the images of the x, y
// and z unit vectors (the one whose columns agree best with them). It reads
// the rotation itself, so every orientation snaps right, the gimbal poles
// included.
using RotationColumns = std::array<std::array<double, 3>, 3>;
Orientation snapOrientation(const RotationColumns& columns);

}  // namespace tb
