#pragma once
// Geometry built on the vector and rotation types: rotating a point about a
// pivot, rays, planes with ray casts, and axis-aligned boxes (Bounds).

#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace tb {

// `point` turned by `degrees` about the line through `pivot` along `axis`
// (same sense as angleAxis; a ~zero axis leaves the point where it is).
Vec3 rotateAround(Vec3 point, Vec3 pivot, Vec3 axis, float degrees);

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length, or zero when built from a ~zero direction

  Ray() = default;
  // The direction is normalised here, so distances along the ray are world
  // units.
  Ray(Vec3 origin, Vec3 direction);

  constexpr Vec3 pointAt(float distance) const { return origin + direction * distance; }
};

// The points p with dot(normal, p) + distance == 0; normal is unit length.
struct Plane {
  Vec3 normal = Vec3::up();
  float distance = 0;

  Plane() = default;
  // The plane through `point` facing `normal` (normalised here).
  Plane(Vec3 normal, Vec3 point);

  // Positive on the side the normal points to.
  float signedDistance(Vec3 p) const;
  Vec3 closestPoint(Vec3 p) const;

  // Where `ray` meets the plane. `enter` receives the distance along the ray
  // (negative when the plane lies behind the origin, 0 for a parallel ray).
  // True only for a hit at a finite distance in front of the origin; a ray
  // is parallel when its direction's dot product with the normal is 0 (or
  // denormal).
  bool raycast(const Ray& ray, float& enter) const;
};

// An axis-aligned box given by its centre and its half size (extents).
struct Bounds {
  Vec3 center;
  Vec3 extents;  // half the size on each axis

  // The box from corner `min` to corner `max`; it always contains both
  // corners, even where the centre cannot be represented exactly.
  static Bounds fromMinMax(Vec3 min, Vec3 max);

  constexpr Vec3 size() const { return extents * 2.0f; }
  constexpr Vec3 min() const { return center - extents; }
  constexpr Vec3 max() const { return center + extents; }

  // Inclusive of the faces.
  bool contains(Vec3 p) const;
  // True when the boxes overlap or touch.
  bool intersects(const Bounds& other) const;
  // Grows the box just enough to hold p (or the other box).
  void encapsulate(Vec3 p);
  void encapsulate(const Bounds& other);
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
  return a.center == b.center && a.extents == b.extents;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

}  // namespace tb
