// Vector angles, interpolation and stepping.

#include "engine/math/vec.h"

#include <gtest/gtest.h>

#include "tests/engine/math/math_test_support.h"

namespace tb {
namespace {

using test::vecNear;

// Checks the Vec2 and Vec3 functions for angles, interpolation, stepping and basic algebra against
// values worked out by hand. Degenerate input is part of the contract: a zero or tiny vector gives
// a zero angle or a zero vector, never NaN. Exact comparison is kept for results that must land on
// a given value, such as a clamped end or a reached target, while computed directions get a
// tolerance. The signed angles and the cross products pin the same turning sense, with +X to +Y
// positive about +Z.
TEST(VecAngle, UnsignedAngleIncludingNearParallelAndZeroVectors) {
  struct Case {
    Vec3 a, b;
    float degrees;
  };
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}, 90},
      {{1, 0, 0}, {-1, 0, 0}, 180},
      {{2, 2, 0}, {1, 1, 0}, 0},
      {{1, 0, 0}, {1, 1, 0}, 45},
      {{1, 0, 0}, {1, 1e-4f, 0}, 0.0057295779f},  // lost by acos of the cosine
      {{1, 0, 0}, {-1, 1e-4f, 0}, 179.99427f},
      // Zero or tiny vectors have no direction: the angle is 0.
      {{0, 0, 0}, {1, 0, 0}, 0},
      {{1, 0, 0}, {0, 0, 0}, 0},
      {{1e-6f, 0, 0}, {0, 1, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.a) + " " + ::testing::PrintToString(c.b));
    // The tolerance scales with the angle, since a fixed one would hide the small case: 0.0057
    // degrees is held to about 1e-6, and 180 degrees to about 2e-3. The constant term covers an
    // expected 0.
    EXPECT_NEAR(angle(c.a, c.b), c.degrees, c.degrees * 1e-5f + 1e-6f);
    EXPECT_NEAR(angle(c.b, c.a), c.degrees, c.degrees * 1e-5f + 1e-6f);
  }
  EXPECT_FLOAT_EQ(angle(Vec2{0, 1}, Vec2{1, 0}), 90.0f);
  EXPECT_EQ(angle(Vec2{0, 0}, Vec2{1, 0}), 0.0f);
}

TEST(VecAngle, SignedAngle) {
  struct Case2 {
    Vec2 from, to;
    float degrees;
  };
  const Case2 cases2[] = {
      {{1, 0}, {0, 1}, 90},   // counter-clockwise is positive
      {{1, 0}, {0, -1}, -90},
      {{0, 1}, {-1, 1}, 45},
      {{1, 0}, {1, 0}, 0},
      {{0, 0}, {1, 0}, 0},
  };
  for (const Case2& c : cases2)
    EXPECT_NEAR(signedAngle(c.from, c.to), c.degrees, 1e-4f) << c.degrees;
  // Opposite vectors are a half turn either way round, so only the size is checked, not the sign.
  EXPECT_NEAR(std::fabs(signedAngle(Vec2{1, 0}, Vec2{-1, 0})), 180.0f, 1e-4f);

  struct Case3 {
    Vec3 from, to, axis;
    float degrees;
  };
  // The axis decides only the sign here: the same pair gives 90 about +Z and -90 about -Z.
  const Case3 cases3[] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 90},
      {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, -90},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 90},    // +Y turns +Z towards +X
      {{0, 0, 1}, {-1, 0, 1}, {0, 1, 0}, -45},
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0},
  };
  for (const Case3& c : cases3)
    EXPECT_NEAR(signedAngle(c.from, c.to, c.axis), c.degrees, 1e-4f) << c.degrees;
}

TEST(VecInterpolation, LerpClampsT) {
  const Vec3 a{1, 2, 3}, b{3, -2, 7};
  struct Case {
    float t;
    Vec3 expected;
  };
  const Case cases[] = {{-0.5f, a}, {0, a}, {0.5f, {2, 0, 5}}, {1, b}, {1.5f, b}};
  for (const Case& c : cases) EXPECT_EQ(lerp(a, b, c.t), c.expected) << c.t;
  // The unclamped form runs past b: 1 + 1.5 * 2 = 4, 2 - 1.5 * 4 = -4 and 3 + 1.5 * 4 = 9.
  EXPECT_EQ(lerpUnclamped(a, b, 1.5f), (Vec3{4, -4, 9}));
  EXPECT_EQ(lerp(Vec2{0, 0}, Vec2{2, 4}, 3.0f), (Vec2{2, 4}));
}

TEST(VecInterpolation, MoveTowardsNeverOvershoots) {
  const Vec3 target{3, -4, 12};  // 13 away from the origin
  Vec3 p{};
  float previous = distance(p, target);
  int steps = 0;
  // The loop ends on exact equality, so the step limit keeps a near miss from looping forever.
  while (p != target && steps < 100) {
    const Vec3 next = moveTowards(p, target, 2.5f);
    EXPECT_LE(distance(p, next), 2.5f + 1e-5f);
    EXPECT_LT(distance(next, target), previous);
    // Never past the target: still on the same side of it.
    EXPECT_GE(dot(target - next, target - p), 0.0f);
    previous = distance(next, target);
    p = next;
    ++steps;
  }
  EXPECT_EQ(p, target);
  // Five full steps cover 12.5, and the sixth covers the remaining 0.5.
  EXPECT_EQ(steps, 6);  // 13 / 2.5, the last step lands exactly
  EXPECT_EQ(moveTowards(target, target, 1.0f), target);
  EXPECT_EQ(moveTowards(Vec2{0, 0}, Vec2{0.5f, 0}, 1.0f), (Vec2{0.5f, 0}));
  EXPECT_TRUE(vecNear(toVec3(moveTowards(Vec2{0, 0}, Vec2{3, 4}, 1.0f)), {0.6f, 0.8f, 0}));
}

TEST(VecAlgebra, NormalizeProjectAndClamp) {
  // A vector this short counts as having no direction, so it gives zero instead of being scaled up
  // to unit length.
  EXPECT_EQ(normalized(Vec3{1e-6f, 0, 0}), Vec3::zero());
  EXPECT_TRUE(vecNear(normalized(Vec3{0, 3, 4}), {0, 0.6f, 0.8f}));
  // The normal has length 5, which shows that it need not be normalized by the caller.
  EXPECT_TRUE(vecNear(projectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3}));
  // Projecting onto a zero vector must not divide by its zero length.
  EXPECT_EQ(project(Vec3{1, 2, 3}, Vec3{}), Vec3::zero());
  EXPECT_TRUE(vecNear(reflect(Vec3{1, -1, 0}, Vec3::up()), {1, 1, 0}));
  EXPECT_TRUE(vecNear(clampLength(Vec3{0, 6, 8}, 5), {0, 3, 4}));
  // A vector already within the limit comes back unchanged, hence the exact comparison.
  EXPECT_EQ(clampLength(Vec3{0, 3, 0}, 5), (Vec3{0, 3, 0}));
  EXPECT_EQ(cross(Vec3::right(), Vec3::up()), Vec3::forward());
  EXPECT_GT(cross(Vec2{1, 0}, Vec2{0, 1}), 0.0f);
}

}  // namespace
}  // namespace tb
