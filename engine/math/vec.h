/*
 * Builds 2D, 3D and 4D float arithmetic from free functions that take vectors by value and return
 * new ones; only the compound assignments write to an argument. Lengths, distances and
 * normalization all rest on dot through sqrLength, while projection and length clamping test the
 * squared length and so avoid a root where they can. The functions are constexpr or inline, except
 * the angle functions at the end, which are only declared here. Dividing by a vector's own length
 * is guarded in normalized, project and moveTowards, but the plain division operators do no such
 * check.
 */
#pragma once
// Vec2 / Vec3 / Vec4: plain float aggregates with the usual operators and
// common helpers (lerp, moveTowards, angles, projections). Angles are
// in degrees. Y is up, +Z is forward, +X right.

#include <cmath>

#include "engine/math/mathf.h"

namespace tb {

// Components default to zero, so Vec2{} is the zero vector that normalized and project fall back
// to. The struct has to remain an aggregate, because the operators below return brace lists such
// as {a.x + b.x, a.y + b.y}.
struct Vec2 {
  float x = 0, y = 0;

  static constexpr Vec2 zero() { return {0, 0}; }
  static constexpr Vec2 one() { return {1, 1}; }
  static constexpr Vec2 up() { return {0, 1}; }
  static constexpr Vec2 down() { return {0, -1}; }
  static constexpr Vec2 left() { return {-1, 0}; }
  static constexpr Vec2 right() { return {1, 0}; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 down() { return {0, -1, 0}; }
  static constexpr Vec3 left() { return {-1, 0, 0}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
  static constexpr Vec3 back() { return {0, 0, -1}; }
};

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;

  static constexpr Vec4 zero() { return {0, 0, 0, 0}; }
  static constexpr Vec4 one() { return {1, 1, 1, 1}; }
};

// ---- Operators (exact comparison) ------------------------------------------

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
// Does not test s: dividing by zero gives infinities or NaN, so callers check the divisor first,
// as normalized does.
constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
constexpr Vec2& operator+=(Vec2& a, Vec2 b) { return a = a + b; }
constexpr Vec2& operator-=(Vec2& a, Vec2 b) { return a = a - b; }
constexpr Vec2& operator*=(Vec2& a, float s) { return a = a * s; }
constexpr Vec2& operator/=(Vec2& a, float s) { return a = a / s; }
// A NaN component makes a vector unequal even to itself, while 0 and -0 compare equal. Use
// nearlyEqual for computed values.
constexpr bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vec2 a, Vec2 b) { return !(a == b); }

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr Vec3& operator+=(Vec3& a, Vec3 b) { return a = a + b; }
constexpr Vec3& operator-=(Vec3& a, Vec3 b) { return a = a - b; }
constexpr Vec3& operator*=(Vec3& a, float s) { return a = a * s; }
constexpr Vec3& operator/=(Vec3& a, float s) { return a = a / s; }
constexpr bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(Vec3 a, Vec3 b) { return !(a == b); }

constexpr Vec4 operator+(Vec4 a, Vec4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vec4 operator-(Vec4 a, Vec4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vec4 operator-(Vec4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vec4 operator*(Vec4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vec4 operator*(float s, Vec4 a) { return a * s; }
constexpr Vec4 operator/(Vec4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
constexpr Vec4& operator+=(Vec4& a, Vec4 b) { return a = a + b; }
constexpr Vec4& operator-=(Vec4& a, Vec4 b) { return a = a - b; }
constexpr Vec4& operator*=(Vec4& a, float s) { return a = a * s; }
constexpr Vec4& operator/=(Vec4& a, float s) { return a = a / s; }
constexpr bool operator==(Vec4 a, Vec4 b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
constexpr bool operator!=(Vec4 a, Vec4 b) { return !(a == b); }

// ---- Conversions -----------------------------------------------------------

constexpr Vec3 toVec3(Vec2 v, float z = 0) { return {v.x, v.y, z}; }
constexpr Vec2 toVec2(Vec3 v) { return {v.x, v.y}; }
constexpr Vec4 toVec4(Vec3 v, float w) { return {v.x, v.y, v.z, w}; }
// Drops w without dividing by it, so a homogeneous point with w other than 1 has to be divided
// beforehand.
constexpr Vec3 toVec3(Vec4 v) { return {v.x, v.y, v.z}; }

// ---- Basic algebra ---------------------------------------------------------

constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr float dot(Vec4 a, Vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// z of the 3D cross product: positive when b is counter-clockwise from a.
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Perpendicular to both inputs, and zero when they are parallel. The order matters: cross(right(),
// up()) is (0, 0, 1), which is forward(), and swapping the arguments negates it.
constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Cheaper than length for comparisons, as long as the other side is squared too. Components beyond
// about 1.8e19 square past the float range and give infinity, which length then passes on.
constexpr float sqrLength(Vec2 v) { return dot(v, v); }
constexpr float sqrLength(Vec3 v) { return dot(v, v); }
constexpr float sqrLength(Vec4 v) { return dot(v, v); }
inline float length(Vec2 v) { return std::sqrt(sqrLength(v)); }
inline float length(Vec3 v) { return std::sqrt(sqrLength(v)); }
inline float length(Vec4 v) { return std::sqrt(sqrLength(v)); }
inline float distance(Vec2 a, Vec2 b) { return length(a - b); }
inline float distance(Vec3 a, Vec3 b) { return length(a - b); }

// Unit vector, or the zero vector when the length is below kEpsilon.
inline Vec2 normalized(Vec2 v) {
  const float l = length(v);
  // The strict comparison also sends a length equal to kEpsilon, or a NaN length, to the zero
  // vector. For example (3, 4) has length 5 and becomes (0.6, 0.8).
  return l > kEpsilon ? v / l : Vec2{};
}
inline Vec3 normalized(Vec3 v) {
  const float l = length(v);
  return l > kEpsilon ? v / l : Vec3{};
}
// Here w counts towards the length like the other components: (0, 3, 0, 4) becomes (0, 0.6, 0,
// 0.8).
inline Vec4 normalized(Vec4 v) {
  const float l = length(v);
  return l > kEpsilon ? v / l : Vec4{};
}

// True when no component is NaN or infinite.
inline bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool isFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool isFinite(Vec4 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w); }

// A t outside [0, 1] extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0). For finite
// inputs t = 0 returns a, but t = 1 can miss b by a rounding error, because b is rebuilt as a + (b
// - a).
constexpr Vec2 lerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr Vec4 lerpUnclamped(Vec4 a, Vec4 b, float t) { return a + (b - a) * t; }
// Limits t first, so the result stays between a and b; with the same inputs t = 1.5 ends at (10,
// 0).
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
constexpr Vec4 lerp(Vec4 a, Vec4 b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

// Moves cur towards target by at most maxDist, never overshooting.
inline Vec2 moveTowards(Vec2 cur, Vec2 target, float maxDist) {
  const Vec2 d = target - cur;
  const float l = length(d);
  // Returning target itself makes arrival exact, so a caller may test for it with ==. The zero
  // test matters when maxDist is negative and cur is already at target: the first test fails then,
  // and the division below would be by zero.
  if (l <= maxDist || l == 0.0f) return target;
  // Shortens the offset to maxDist: from (0, 0) to (6, 8) the distance is 10, so a maxDist of 5
  // multiplies by 0.5 and gives (3, 4). A negative maxDist moves away from target.
  return cur + d * (maxDist / l);
}
inline Vec3 moveTowards(Vec3 cur, Vec3 target, float maxDist) {
  const Vec3 d = target - cur;
  const float l = length(d);
  if (l <= maxDist || l == 0.0f) return target;
  return cur + d * (maxDist / l);
}

// Multiplies component by component; operator* only takes a scalar, and dot gives the summed
// product.
constexpr Vec2 scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vec4 scale(Vec4 a, Vec4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }

// Works per component, so the result can differ from both inputs: min of (1, 5) and (3, 2) is (1,
// 2). When either component is NaN the comparison fails and the one from b is taken.
constexpr Vec2 min(Vec2 a, Vec2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
constexpr Vec2 max(Vec2 a, Vec2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
constexpr Vec3 min(Vec3 a, Vec3 b) {
  return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
constexpr Vec3 max(Vec3 a, Vec3 b) {
  return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}

// v shortened to maxLen if longer.
inline Vec2 clampLength(Vec2 v, float maxLen) {
  const float s = sqrLength(v);
  // Comparing squares spares short vectors the root, and s is above zero whenever the division
  // runs. With (6, 8) and maxLen 5, 100 > 25 holds, so the factor is 5 / 10 and the result (3, 4).
  // maxLen must not be negative, since squaring hides its sign from the test.
  return s > maxLen * maxLen ? v * (maxLen / std::sqrt(s)) : v;
}
inline Vec3 clampLength(Vec3 v, float maxLen) {
  const float s = sqrLength(v);
  return s > maxLen * maxLen ? v * (maxLen / std::sqrt(s)) : v;
}

// Every component within eps (absolute).
inline bool nearlyEqual(Vec2 a, Vec2 b, float eps = 1e-4f) {
  // The bound is inclusive and does not grow with the values: near 10000 adjacent floats are about
  // 0.001 apart, so the default eps accepts only equal numbers there. A NaN component always gives
  // false.
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}
inline bool nearlyEqual(Vec3 a, Vec3 b, float eps = 1e-4f) {
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps &&
         std::fabs(a.z - b.z) <= eps;
}
inline bool nearlyEqual(Vec4 a, Vec4 b, float eps = 1e-4f) {
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps &&
         std::fabs(a.z - b.z) <= eps && std::fabs(a.w - b.w) <= eps;
}

// ---- Projections -----------------------------------------------------------

// v projected onto the line along onNormal (zero if onNormal is ~zero).
inline Vec3 project(Vec3 v, Vec3 onNormal) {
  const float s = sqrLength(onNormal);
  // s is a squared length, so the threshold is squared as well.
  if (s < kEpsilon * kEpsilon) return Vec3{};
  // Dividing by the squared length makes up for onNormal not being unit length. For v = (3, 4, 0)
  // and onNormal = (2, 0, 0) the factor is 6 / 4 = 1.5, which gives (3, 0, 0).
  return onNormal * (dot(v, onNormal) / s);
}
inline Vec2 project(Vec2 v, Vec2 onNormal) {
  const float s = sqrLength(onNormal);
  if (s < kEpsilon * kEpsilon) return Vec2{};
  return onNormal * (dot(v, onNormal) / s);
}
// v with its component along planeNormal removed.
inline Vec3 projectOnPlane(Vec3 v, Vec3 planeNormal) { return v - project(v, planeNormal); }

// dir mirrored on the plane with the given (unit) normal.
constexpr Vec2 reflect(Vec2 dir, Vec2 normal) { return dir - normal * (2.0f * dot(dir, normal)); }
// Subtracts the part along normal twice: once would flatten dir onto the plane, twice carries it
// to the other side. (1, -1, 0) on normal (0, 1, 0) has dot -1 and becomes (1, 1, 0). Negating
// normal changes nothing, as it enters the product twice.
constexpr Vec3 reflect(Vec3 dir, Vec3 normal) { return dir - normal * (2.0f * dot(dir, normal)); }

// ---- Angles (degrees; implemented in vec.cpp) ------------------------------

// Unsigned angle in [0, 180]; 0 when either vector is shorter than kEpsilon.
float angle(Vec2 a, Vec2 b);
float angle(Vec3 a, Vec3 b);
// Signed angle from `from` to `to`, counter-clockwise positive, in [-180, 180].
float signedAngle(Vec2 from, Vec2 to);
// angle(from, to), negative when cross(from, to) points against axis.
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);

}  // namespace tb
