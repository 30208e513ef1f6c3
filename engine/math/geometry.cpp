#include "engine/math/geometry.h"

#include <cmath>
#include <limits>

namespace tb {

Vec3 rotateAround(Vec3 point, Vec3 pivot, Vec3 axis, float degrees) {
  return pivot + angleAxis(degrees, axis) * (point - pivot);
}

Ray::Ray(Vec3 o, Vec3 d) : origin(o), direction(normalized(d)) {}

Plane::Plane(Vec3 n, Vec3 point) : normal(normalized(n)), distance(-dot(normal, point)) {}

float Plane::signedDistance(Vec3 p) const { return dot(normal, p) + distance; }

Vec3 Plane::closestPoint(Vec3 p) const { return p - normal * signedDistance(p); }

bool Plane::raycast(const Ray& ray, float& enter) const {
  const float along = dot(ray.direction, normal);
  // Only an exactly parallel ray (or one whose dot product is denormal) is
  // treated as missing; any other ray meets the plane somewhere.
  if (std::fabs(along) < 8.0f * std::numeric_limits<float>::denorm_min()) {
    enter = 0.0f;
    return false;
  }
  enter = -signedDistance(ray.origin) / along;
  // A nearly parallel ray can put the hit beyond the float range: that is no
  // usable hit point.
  return std::isfinite(enter) && enter > 0.0f;
}

namespace {

// Centre and half size of [lo, hi] on one axis. Float rounding can leave
// centre -+ half a step inside the ends; the half size is widened by the
// last bits needed so that the box always covers both ends.
void axisFromMinMax(float lo, float hi, float& center, float& extent) {
  center = (lo + hi) * 0.5f;
  extent = (hi - lo) * 0.5f;
  for (int i = 0; i < 4 && (center - extent > lo || center + extent < hi); ++i)
    extent = std::nextafter(extent, std::numeric_limits<float>::infinity());
}

}  // namespace

Bounds Bounds::fromMinMax(Vec3 mn, Vec3 mx) {
  Bounds b;
  axisFromMinMax(mn.x, mx.x, b.center.x, b.extents.x);
  axisFromMinMax(mn.y, mx.y, b.center.y, b.extents.y);
  axisFromMinMax(mn.z, mx.z, b.center.z, b.extents.z);
  return b;
}

bool Bounds::contains(Vec3 p) const {
  const Vec3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::intersects(const Bounds& o) const {
  const Vec3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
  return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
         hi.z >= olo.z;
}

void Bounds::encapsulate(Vec3 p) { *this = fromMinMax(tb::min(min(), p), tb::max(max(), p)); }

void Bounds::encapsulate(const Bounds& o) {
  *this = fromMinMax(tb::min(min(), o.min()), tb::max(max(), o.max()));
}

}  // namespace tb
