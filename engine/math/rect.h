#pragma once
// Axis-aligned 2D rectangle; (x, y) is the min corner.

#include "engine/math/vec.h"

namespace tb {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static constexpr Rect fromMinMax(Vec2 mn, Vec2 mx) {
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
  }
  static constexpr Rect fromCenterSize(Vec2 c, Vec2 s) {
    return {c.x - s.x * 0.5f, c.y - s.y * 0.5f, s.x, s.y};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Min edges inclusive, max edges exclusive (adjacent rects never share a
  // point).
  constexpr bool contains(Vec2 p) const {
    return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
  }
  // True when the interiors intersect (touching edges do not overlap).
  constexpr bool overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
};

constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

}  // namespace tb
