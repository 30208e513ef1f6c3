// Scalar rounding, angle wrapping and stepping helpers.

#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace tb {
namespace {

// Pins the scalar helpers to known results by running tables of inputs that sit on rounding ties,
// wrap points, clamped ends and non-finite values. EXPECT_EQ is used where the result must match
// exactly, and EXPECT_FLOAT_EQ where the last few bits may differ. The tests are independent of
// each other; the two constants here feed only the rounding tests.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Mathf, RoundHalfEven) {
  struct Case {
    float in, out;
  };
  // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The values just beside a half
  // catch a floor(x + 0.5) shortcut: 0.49999997f + 0.5f already rounds to 1 in float.
  const Case cases[] = {
      {0.5f, 0},     {1.5f, 2},       {2.5f, 2},        {3.5f, 4},
      {-0.5f, 0},    {-1.5f, -2},     {-2.5f, -2},      {-3.5f, -4},
      {0.49999997f, 0},               {0.50000006f, 1}, {-0.49999997f, 0},
      {-0.50000006f, -1},             {1.4999999f, 1},  {2.5000002f, 3},
      {-1e-10f, 0},  {359.9f, 360},   {7, 7},           {-7, -7},
      {8388609.0f, 8388609.0f},       // 2^23 + 1: already an integer
      {1e20f, 1e20f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
  }
  EXPECT_EQ(roundHalfEven(kInf), kInf);
  // NaN never compares equal, even to itself, so EXPECT_EQ cannot check it.
  EXPECT_TRUE(std::isnan(roundHalfEven(kNaN)));
}

TEST(Mathf, RoundToIntSaturates) {
  struct Case {
    float in;
    int out;
  };
  // Converting an out-of-range float or NaN to int is undefined in C++, so the helper has to pin
  // these itself: to the nearer int limit, or 0 for NaN.
  const Case cases[] = {
      {2.5f, 2}, {-2.5f, -2}, {359.9f / 90.0f, 4}, {3e9f, INT_MAX}, {-3e9f, INT_MIN},
      {-2147483648.0f, INT_MIN}, {kInf, INT_MAX}, {-kInf, INT_MIN}, {kNaN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(roundToInt(c.in), c.out) << c.in;
}

TEST(Mathf, AnglesWrapIntoZeroTo360) {
  struct Case {
    float in, out;
  };
  const Case cases[] = {
      {0, 0},     {-0.0f, 0}, {360, 0},    {-360, 0},  {720, 0},       {370, 10},
      {-10, 350}, {-1e-8f, 0},  // 360 - 1e-8 rounds to 360 in float: must read 0
      {359.5f, 359.5f},
  };
  for (const Case& c : cases) {
    const float r = normalizeAngle360(c.in);
    EXPECT_FLOAT_EQ(r, c.out) << c.in;
    // -0.0f compares equal to 0, so only the sign bit shows a negative zero.
    EXPECT_FALSE(std::signbit(r)) << c.in;
    EXPECT_LT(r, 360.0f) << c.in;
  }
}

TEST(Mathf, DeltaAngleIsTheShortestWayRound) {
  struct Case {
    float a, b, delta;
  };
  // The result lies in (-180, 180]: 190 becomes 190 - 360 = -170, and a half turn reads +180 from
  // either side.
  const Case cases[] = {
      {0, 190, -170}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
      {0, -180, 180}, {720, 30, 30}, {-45, 45, 90},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(deltaAngle(c.a, c.b), c.delta) << c.a << " " << c.b;
  // The result is not wrapped: 350 plus half of the 20 degree gap stays 360 instead of becoming 0.
  EXPECT_FLOAT_EQ(lerpAngle(350, 10, 0.5f), 360.0f);  // through 0, not through 180
  EXPECT_FLOAT_EQ(lerpAngle(350, 10, 2.0f), 370.0f);  // t clamped
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
  EXPECT_EQ(moveTowards(0, 10, 3), 3.0f);
  EXPECT_EQ(moveTowards(0, -10, 3), -3.0f);
  EXPECT_EQ(moveTowards(9, 10, 3), 10.0f);
  EXPECT_EQ(moveTowards(10, 10, 3), 10.0f);
  float v = 0;
  // Four calls reach the target (0.3, 0.6, 0.9, 1) and the other six must leave it there, without
  // jitter.
  for (int i = 0; i < 10; ++i) v = moveTowards(v, 1.0f, 0.3f);
  EXPECT_EQ(v, 1.0f);
  // The angle form goes the short way across 0 and lands on the target.
  EXPECT_FLOAT_EQ(moveTowardsAngle(350, 10, 5), 355.0f);
  // A step larger than the 20 degree gap returns the target as given, 10 and not 370.
  EXPECT_FLOAT_EQ(moveTowardsAngle(350, 10, 50), 10.0f);
}

TEST(Mathf, LerpClampsAndInverseLerpHandlesEqualEnds) {
  struct Case {
    float t, lerped;
  };
  const Case cases[] = {{-1, 2}, {0, 2}, {0.25f, 3}, {1, 6}, {5, 6}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(lerp(2, 6, c.t), c.lerped) << c.t;
  EXPECT_FLOAT_EQ(lerpUnclamped(2, 6, 2), 10.0f);
  EXPECT_FLOAT_EQ(inverseLerp(2, 6, 3), 0.25f);
  EXPECT_FLOAT_EQ(inverseLerp(2, 6, 10), 1.0f);
  // Equal ends would otherwise divide 0 by 0.
  EXPECT_EQ(inverseLerp(4, 4, 4), 0.0f);
  EXPECT_FLOAT_EQ(smoothStep(10, 20, 0.5f), 15.0f);
  EXPECT_FLOAT_EQ(smoothStep(10, 20, 2.0f), 20.0f);
}

TEST(Mathf, RepeatAndPingPong) {
  EXPECT_FLOAT_EQ(repeat(7.5f, 3), 1.5f);
  // Unlike fmod, which would give -0.5, a negative input wraps up into the range.
  EXPECT_FLOAT_EQ(repeat(-0.5f, 3), 2.5f);
  EXPECT_EQ(repeat(5, 0), 0.0f);
  EXPECT_FLOAT_EQ(pingPong(3.5f, 3), 2.5f);
  // The period is twice the length, so 7 is 1 into the second cycle of 6.
  EXPECT_FLOAT_EQ(pingPong(7, 3), 1.0f);
}

}  // namespace
}  // namespace tb
