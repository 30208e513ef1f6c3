#include "engine/math/vec.h"

#include <cmath>

namespace tb {

namespace {

constexpr double kRad2DegD = 57.295779513082320876798154814105;

// atan2(|a x b|, a . b) is accurate for nearly (anti)parallel vectors, where
// acos of the clamped cosine loses most of its digits.
double angleRad(double ax, double ay, double az, double bx, double by, double bz) {
  const double cx = ay * bz - az * by;
  const double cy = az * bx - ax * bz;
  const double cz = ax * by - ay * bx;
  const double c = std::sqrt(cx * cx + cy * cy + cz * cz);
  const double d = ax * bx + ay * by + az * bz;
  return std::atan2(c, d);
}

}  // namespace

float angle(Vec2 a, Vec2 b) { return angle(toVec3(a), toVec3(b)); }

float angle(Vec3 a, Vec3 b) {
  if (length(a) < kEpsilon || length(b) < kEpsilon) return 0.0f;
  return static_cast<float>(angleRad(a.x, a.y, a.z, b.x, b.y, b.z) * kRad2DegD);
}

float signedAngle(Vec2 from, Vec2 to) {
  if (length(from) < kEpsilon || length(to) < kEpsilon) return 0.0f;
  const double c = static_cast<double>(from.x) * to.y - static_cast<double>(from.y) * to.x;
  const double d = static_cast<double>(from.x) * to.x + static_cast<double>(from.y) * to.y;
  return static_cast<float>(std::atan2(c, d) * kRad2DegD);
}

float signedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  const float a = angle(from, to);
  return dot(axis, cross(from, to)) < 0.0f ? -a : a;
}

}  // namespace tb
