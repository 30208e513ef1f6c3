// Points turned about pivots, plane ray casts, boxes and rectangles.

#include "engine/math/geometry.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/math/rect.h"
#include "tests/engine/math/math_test_support.h"

namespace tb {
namespace {

using test::vecNear;

TEST(RotateAround, TurnsAboutThePivot) {
  struct Case {
    Vec3 point, pivot, axis;
    float degrees;
    Vec3 expected;
  };
  // The offset from the pivot is what turns. In the second row (2,0,0) less the pivot is (1,0,0),
  // a quarter turn about Z makes it (0,1,0), and adding the pivot back gives (1,1,0). The last
  // row, -450, is one full turn plus -90, so it ends opposite the first row.
  const Case cases[] = {
      {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, 90, {0, 0, -1}},  // up x right = back
      {{2, 0, 0}, {1, 0, 0}, {0, 0, 1}, 90, {1, 1, 0}},
      {{0, 2, 0}, {0, 1, 0}, {1, 0, 0}, 180, {0, 0, 0}},
      {{5, 5, 5}, {5, 5, 5}, {1, 2, 3}, 77, {5, 5, 5}},   // the pivot stays put
      {{3, 1, 2}, {0, 0, 0}, {0, 0, 0}, 45, {3, 1, 2}},   // no axis, no turn
      {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, -450, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.point));
    EXPECT_TRUE(vecNear(rotateAround(c.point, c.pivot, c.axis, c.degrees), c.expected));
  }
}

TEST(Ray, NormalisesItsDirection) {
  const Ray r({1, 2, 3}, {0, 0, 10});
  EXPECT_EQ(r.direction, Vec3::forward());
  // With the direction cut from length 10 to 1, the parameter is a distance: z = 3 + 2.5 = 5.5.
  EXPECT_EQ(r.pointAt(2.5f), (Vec3{1, 2, 5.5f}));
}

TEST(Plane, RaycastHitsInFrontOnly) {
  const Plane ground(Vec3::up(), {0, 0, 0});
  // The normal has length 4 on purpose. Unless the constructor normalises it, distances to this
  // plane come out scaled.
  const Plane raised({0, 4, 0}, {7, 0.617f, -3});  // horizontal through y = 0.617
  struct Case {
    const char* name;
    const Plane& plane;
    Ray ray;
    bool hit;
    float enter;
  };
  // The slanted ray starts at height 1 and sinks 0.7071 per unit of length, so it lands after
  // 1.41421. A start on the plane has distance 0 and counts as a miss.
  const Case cases[] = {
      {"straight down", ground, Ray({0, 5, 0}, {0, -1, 0}), true, 5},
      {"from below", ground, Ray({0, -5, 0}, {0, 1, 0}), true, 5},
      {"slanted", ground, Ray({0, 1, -1}, {0, -1, 1}), true, 1.41421356f},
      {"pointing away", ground, Ray({0, 5, 0}, {0, 1, 0}), false, -5},
      {"parallel", ground, Ray({0, 5, 0}, {1, 0, 0}), false, 0},
      {"origin on the plane", ground, Ray({2, 0, 2}, {0, -1, 0}), false, 0},
      {"raised plane", raised, Ray({1, 10, 1}, {0, -2, 0}), true, 10 - 0.617f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // raycast writes enter on a miss too: the negative distance for a plane behind the ray, 0 for
    // a parallel one. Starting from 123 exposes a path that leaves it unset.
    float enter = 123;
    EXPECT_EQ(c.plane.raycast(c.ray, enter), c.hit);
    EXPECT_NEAR(enter, c.enter, 1e-5f);
    if (c.hit) {
      EXPECT_NEAR(c.plane.signedDistance(c.ray.pointAt(enter)), 0.0f, 1e-5f);
    }
  }
  // Grazing rays: a tiny slope still hits far away; a denormal one would
  // put the hit beyond the float range and counts as a miss.
  float enter = 0;
  // The fields are set directly so that the tiny slopes reach raycast as written. 5 / 1e-30 is
  // 5e30, which a float holds, while 5 / 1e-40 is beyond its limit of about 3.4e38.
  Ray grazing;
  grazing.origin = {0, 5, 0};
  grazing.direction = {1, -1e-30f, 0};
  EXPECT_TRUE(ground.raycast(grazing, enter));
  EXPECT_FLOAT_EQ(enter, 5e30f);
  grazing.direction = {1, -1e-40f, 0};
  EXPECT_FALSE(ground.raycast(grazing, enter));
}

TEST(Plane, SidesAndClosestPoint) {
  const Plane p({0, 0, -2}, {0, 0, 3});  // faces -Z through z = 3
  EXPECT_EQ(p.normal, Vec3::back());
  EXPECT_FLOAT_EQ(p.signedDistance({0, 0, 0}), 3.0f);
  EXPECT_FLOAT_EQ(p.signedDistance({0, 0, 5}), -2.0f);
  // The point at z = 9 has signed distance -6, so stepping back along the normal moves it by 6 to
  // z = 3.
  EXPECT_TRUE(vecNear(p.closestPoint({1, 2, 9}), {1, 2, 3}));
}

TEST(Bounds, ContainsIncludesTheFaces) {
  const Bounds b = Bounds::fromMinMax({-1, 0, 2}, {3, 1, 4});
  EXPECT_EQ(b.center, (Vec3{1, 0.5f, 3}));
  // Extents are half the size: x runs from -1 to 3, so the centre is 1 and the extent 2.
  EXPECT_EQ(b.extents, (Vec3{2, 0.5f, 1}));
  EXPECT_EQ(b.size(), (Vec3{4, 1, 2}));
  EXPECT_EQ(b.min(), (Vec3{-1, 0, 2}));
  EXPECT_EQ(b.max(), (Vec3{3, 1, 4}));
  for (Vec3 p : {Vec3{-1, 0, 2}, Vec3{3, 1, 4}, Vec3{1, 0.5f, 3}, Vec3{3, 0, 2}})
    EXPECT_TRUE(b.contains(p)) << ::testing::PrintToString(p);
  for (Vec3 p : {Vec3{-1.01f, 0, 2}, Vec3{0, 1.01f, 3}, Vec3{0, 0.5f, 4.01f}})
    EXPECT_FALSE(b.contains(p)) << ::testing::PrintToString(p);
}

TEST(Bounds, EncapsulateHoldsEveryPoint) {
  // The fixed seed repeats the same points on each run, so a failure can be reproduced.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> coord(-50.0f, 50.0f);
  Vec3 points[200];
  for (Vec3& p : points) p = {coord(rng), coord(rng), coord(rng)};
  // The box starts as a single point of the set. Starting from a default box would also pull in
  // wherever that box lies.
  Bounds b{points[0], {}};
  for (const Vec3& p : points) b.encapsulate(p);
  // No tolerance here: rounding in the centre and extents must not leave an added point just
  // outside the box.
  for (const Vec3& p : points) EXPECT_TRUE(b.contains(p)) << ::testing::PrintToString(p);

  Bounds small = Bounds::fromMinMax({0, 0, 0}, {1, 1, 1});
  small.encapsulate(Bounds::fromMinMax({2, -1, 0.5f}, {3, 0, 0.75f}));
  // The union is taken per axis. Z stays at 0 to 1 because 0.5 to 0.75 already lies inside.
  EXPECT_EQ(small, Bounds::fromMinMax({0, -1, 0}, {3, 1, 1}));
}

TEST(Bounds, Intersects) {
  const Bounds a = Bounds::fromMinMax({0, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(a.intersects(Bounds::fromMinMax({0.5f, 0.5f, 0.5f}, {2, 2, 2})));
  EXPECT_TRUE(a.intersects(Bounds::fromMinMax({1, 0, 0}, {2, 1, 1})));  // touching
  EXPECT_TRUE(a.intersects(Bounds::fromMinMax({0.25f, 0.25f, 0.25f}, {0.5f, 0.5f, 0.5f})));
  // A gap on one axis is enough to separate boxes; here y and z still overlap.
  EXPECT_FALSE(a.intersects(Bounds::fromMinMax({1.5f, 0, 0}, {2, 1, 1})));
  EXPECT_FALSE(a.intersects(Bounds::fromMinMax({0, 0, -3}, {1, 1, -2})));
}

TEST(Rect, HalfOpenContainsAndOverlaps) {
  const Rect r = Rect::fromMinMax({0, 0}, {10, 20});
  EXPECT_EQ(r.center(), (Vec2{5, 10}));
  EXPECT_EQ(Rect::fromCenterSize({5, 10}, {10, 20}), r);
  EXPECT_TRUE(r.contains({0, 0}));
  EXPECT_FALSE(r.contains({10, 5}));  // the max edges belong to the neighbour
  EXPECT_FALSE(r.contains({5, 20}));
  // The second rectangle spans (9, 19) to (14, 24) and shares a 1 by 1 corner with r.
  EXPECT_TRUE(r.overlaps(Rect{9, 19, 5, 5}));
  // Unlike Bounds, where touching faces intersect, a shared edge is no overlap.
  EXPECT_FALSE(r.overlaps(Rect{10, 0, 5, 5}));  // edges touching only
}

}  // namespace
}  // namespace tb
