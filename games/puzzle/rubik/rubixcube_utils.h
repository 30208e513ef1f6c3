#pragma once
// Small geometric helpers the cube's behaviours share: ancestry, the named
// axes of a transform, direction tests and the ray a finger casts at the cube.
#include <vector>

#include "engine/math/vec.h"
#include "games/puzzle/rubik/rules/rubik_axes.h"

namespace tb {

class Collider;
class Scene;
class Transform;

namespace rubixcubeutils {

class Utils {
public:
    // True when `child` or one of its ancestors is `parent`.
    static bool HasChild(const Transform& parent, const Transform& child);
    // The world vector of a named axis of the transform (right, up, forward
    // or their negations; R_Z and any value outside 0 to 4: -forward).
    static Vec3 GetAxisByName(const Transform& transform, AxisName name);
    static AxisName GetOppositeAxisName(AxisName axis) { return oppositeAxis(axis); }
    // True for an empty or one-element list; otherwise whether the angles
    // between the first vector and each later one add up to less than 1 degree.
    static bool IsTheSameDirection(const std::vector<Vec3>& list);

    // Degrees between two vectors (arccos of their normalised dot product,
    // clamped); `fallback` when the product of their lengths is below 1e-15.
    static float Angle(Vec3 a, Vec3 b, float fallback = 0.0f);
    // The angle between them lies strictly between 89.5 and 90.5 degrees;
    // false for a (near) zero vector.
    static bool IsPerpendicular(Vec3 a, Vec3 b);

    // The collider hit by the ray from the main camera through a screen
    // point (up to 1000 units, on the layers the camera draws), when it is
    // `cube` or below it; otherwise nullptr.
    static Collider* CastOnCube(Scene& scene, const Transform& cube, Vec2 screenPoint);
};

}  // namespace rubixcubeutils
}  // namespace tb
