#pragma once
// Unit quaternions for rotations. Angles at the API are degrees.
//
// Conventions:
// - A positive rotation about a unit axis n moves a point p towards n x p
//   (+90 about Z takes +X to +Y; +90 about Y takes +Z to +X; +90 about X
//   takes +Y to +Z).
// - a * b applies b first, then a.
// - Euler angles (x, y, z) are applied Z first, then X, then Y:
//   fromEuler(x, y, z) == angleAxis(y, up) * angleAxis(x, right) * angleAxis(z, forward).
//   toEuler reads them back each in [0, 360).

#include "engine/math/vec.h"

namespace tb {

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quat identity() { return {0, 0, 0, 1}; }
};

// Hamilton product: (a * b) * v == a * (b * v).
constexpr Quat operator*(Quat a, Quat b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by q (q is assumed to be unit length).
constexpr Vec3 operator*(Quat q, Vec3 v) {
  const Vec3 u{q.x, q.y, q.z};
  const Vec3 t = cross(u, v) * 2.0f;
  return v + t * q.w + cross(u, t);
}

// Exact component-wise comparison (q and -q compare unequal; use
// nearlyEqualRotation to compare rotations).
constexpr bool operator==(Quat a, Quat b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
constexpr bool operator!=(Quat a, Quat b) { return !(a == b); }

constexpr float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Conjugate divided by the squared norm; identity for a zero quaternion.
constexpr Quat inverse(Quat q) {
  const float n = dot(q, q);
  if (n == 0.0f) return Quat::identity();
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

// Unit-length copy; identity for a (near) zero quaternion.
Quat normalized(Quat q);

// Rotation of `degrees` about `axis` (need not be unit; identity if ~zero).
// Multiples of 90 degrees produce exact 0, +-1, +-sqrt(1/2) components.
Quat angleAxis(float degrees, Vec3 axis);

Quat fromEuler(float x, float y, float z);
inline Quat fromEuler(Vec3 degrees) { return fromEuler(degrees.x, degrees.y, degrees.z); }

// Euler angles in degrees, each in [0, 360) (never -0 or 360). Gimbal-safe:
// at the poles (x == 90 or 270) z is 0 and the rest goes into y. Angles within
// ~1e-4 degrees of a multiple of 90 are snapped to it, so the 24 axis-aligned
// orientations read back as exact multiples of 90.
Vec3 toEuler(Quat q);

// Angle in degrees [0, 180] between two rotations (q and -q are the same).
float angle(Quat a, Quat b);

// Spherical interpolation along the shortest arc; t clamped to [0, 1].
Quat slerp(Quat a, Quat b, float t);
Quat slerpUnclamped(Quat a, Quat b, float t);
// Normalized linear interpolation along the shortest arc; t clamped.
Quat lerp(Quat a, Quat b, float t);

// Rotation whose +Z is `forward` and whose +Y is as close to `up` as
// possible. Identity for a zero forward. When forward is parallel to up (or
// up is zero), world up is used instead; when forward is also parallel to
// world up, +X stays +X (looking down: the view's up is +Z; looking up: -Z).
Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());

// Shortest rotation taking direction `from` to direction `to`. Opposite
// vectors give a 180 degree turn about an axis perpendicular to `from`
// (about Y when `from` is horizontal). Identity if either is ~zero.
Quat fromToRotation(Vec3 from, Vec3 to);

// Rotates `from` towards `to` by at most maxDegrees (never overshoots;
// maxDegrees <= 0 returns from).
Quat rotateTowards(Quat from, Quat to, float maxDegrees);

// Angle in [0, 180] degrees and unit axis. For (near) identity: 0 and +X.
void toAngleAxis(Quat q, float& degrees, Vec3& axis);

// True when a and b are the same rotation within epsDeg degrees.
bool nearlyEqualRotation(Quat a, Quat b, float epsDeg = 1e-3f);

}  // namespace tb
