// Rotation conventions, Euler angles, look/from-to rotations and
// interpolation of quaternions.

#include "engine/math/quat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "tests/engine/math/math_test_support.h"

namespace tb {
namespace {

using test::equalUpToSign;
using test::sameRotation;
using test::vecNear;

const Vec3 kX = Vec3::right(), kY = Vec3::up(), kZ = Vec3::forward();

// ---- Conventions -------------------------------------------------------------

TEST(QuatConventions, PositiveQuarterTurnTakesPointToAxisCrossPoint) {
  struct Case {
    Vec3 axis, point;
  };
  const Case cases[] = {
      {kX, kY},                          // +Y goes to +Z
      {kY, kZ},                          // +Z goes to +X
      {kZ, kX},                          // +X goes to +Y
      {{0, 0, 5}, {2, 0, 0}},            // axis length does not matter
      {{1, 1, 1}, {1, -1, 0}},           // oblique axis, point perpendicular
      {{1, 2, 3}, {4, -5, 6}},           // point with a part along the axis
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.axis));
    const Vec3 n = normalized(c.axis);
    const Vec3 along = n * dot(c.point, n);
    // A quarter turn keeps the part along n and turns the rest into n x p.
    EXPECT_TRUE(vecNear(angleAxis(90, c.axis) * c.point, along + cross(n, c.point), 1e-5f));
    EXPECT_TRUE(vecNear(angleAxis(-90, c.axis) * c.point, along - cross(n, c.point), 1e-5f));
    // A small positive turn moves the point towards n x p, not away.
    const Vec3 moved = angleAxis(1, c.axis) * c.point - c.point;
    EXPECT_GT(dot(moved, cross(n, c.point)), 0.0f);
  }
}

TEST(QuatConventions, ProductAppliesRightOperandFirst) {
  const Quat a = angleAxis(90, kX);  // Y -> Z
  const Quat b = angleAxis(90, kZ);  // X -> Y
  // b first: X -> Y, then a: Y -> Z.
  EXPECT_TRUE(vecNear((a * b) * kX, kZ));
  // a first: X stays X, then b: X -> Y.
  EXPECT_TRUE(vecNear((b * a) * kX, kY));

  const Quat c = angleAxis(37, {1, -2, 0.5f});
  const Vec3 v{0.3f, -1.2f, 2.0f};
  EXPECT_TRUE(vecNear((a * c) * v, a * (c * v)));
}

TEST(QuatConventions, EulerIsAppliedZThenXThenY) {
  struct Case {
    Vec3 euler, input, expected;
  };
  // Each case gives a different answer under any other order.
  const Case cases[] = {
      {{90, 0, 90}, kX, kZ},     // Z: X -> Y, then X: Y -> Z
      {{90, 90, 0}, kY, kX},     // X: Y -> Z, then Y: Z -> X
      {{0, 90, 90}, kX, kY},     // Z: X -> Y, then Y leaves Y
      {{90, 90, 90}, kX, kX},    // Y, then Z, then X
      {{-90, 0, 0}, kY, -kZ},
      {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.euler));
    EXPECT_TRUE(vecNear(fromEuler(c.euler) * c.input, c.expected));
  }
  EXPECT_TRUE(sameRotation(fromEuler(20, 30, 40),
                           angleAxis(30, kY) * angleAxis(20, kX) * angleAxis(40, kZ), 1e-4f));
}

// ---- Euler read-back ------------------------------------------------------

void expectInRange(Vec3 e) {
  for (float a : {e.x, e.y, e.z}) {
    EXPECT_GE(a, 0.0f);
    EXPECT_LT(a, 360.0f);
    EXPECT_FALSE(std::signbit(a)) << "negative zero";
  }
}

TEST(QuatEuler, ReadsBackInZeroTo360WithoutNegativeZero) {
  struct Case {
    Vec3 in, out;
  };
  const Case cases[] = {
      {{-0.0f, -0.0f, -0.0f}, {0, 0, 0}},
      {{-30, 0, 0}, {330, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{0, 360, 0}, {0, 0, 0}},
      {{0, 720, -360}, {0, 0, 0}},
      {{10, 370, -350}, {10, 10, 10}},
      {{0, -1e-7f, 0}, {0, 0, 0}},       // would read as 360 without care
      {{0, 0, -0.00001f}, {0, 0, 0}},    // snapped onto 0, not 359.99999
      {{0, 0, 359.5f}, {0, 0, 359.5f}},
      {{45, 45, 45}, {45, 45, 45}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.in));
    const Vec3 e = toEuler(fromEuler(c.in));
    expectInRange(e);
    EXPECT_TRUE(vecNear(e, c.out, 1e-3f));
  }
}

// The 24 orientations whose axes lie along the world axes.
std::vector<Quat> axisAlignedRotations() {
  std::vector<Quat> out;
  for (int x = 0; x < 360; x += 90)
    for (int y = 0; y < 360; y += 90)
      for (int z = 0; z < 360; z += 90) {
        const Quat q = fromEuler(float(x), float(y), float(z));
        bool seen = false;
        for (Quat o : out) seen = seen || angle(o, q) < 1.0f;
        if (!seen) out.push_back(q);
      }
  return out;
}

bool isMultipleOf90(float a) { return std::fmod(a, 90.0f) == 0.0f; }

TEST(QuatEuler, AxisAlignedOrientationsReadBackExactly) {
  const std::vector<Quat> rotations = axisAlignedRotations();
  ASSERT_EQ(rotations.size(), 24u);
  for (Quat q : rotations) {
    SCOPED_TRACE(::testing::PrintToString(q));
    const Vec3 e = toEuler(q);
    expectInRange(e);
    EXPECT_TRUE(isMultipleOf90(e.x) && isMultipleOf90(e.y) && isMultipleOf90(e.z))
        << ::testing::PrintToString(e);
    EXPECT_TRUE(equalUpToSign(fromEuler(e), q)) << ::testing::PrintToString(fromEuler(e));

    // The same orientations reached by float products (as repeated quarter
    // turns produce them) carry rounding, and still read back exactly.
    for (Vec3 axis : {kX, kY, kZ}) {
      const Vec3 turned = toEuler(angleAxis(90, axis) * q);
      EXPECT_TRUE(isMultipleOf90(turned.x) && isMultipleOf90(turned.y) &&
                  isMultipleOf90(turned.z))
          << ::testing::PrintToString(turned);
      expectInRange(turned);
    }
  }
}

TEST(QuatEuler, RandomAnglesAwayFromThePolesRoundTrip) {
  std::mt19937 rng(1234);
  std::uniform_real_distribution<float> pitch(-85.0f, 85.0f), any(-720.0f, 720.0f);
  for (int i = 0; i < 2000; ++i) {
    const Vec3 in{pitch(rng), any(rng), any(rng)};
    const Vec3 out = toEuler(fromEuler(in));
    expectInRange(out);
    EXPECT_NEAR(deltaAngle(out.x, in.x), 0.0f, 2e-3f) << ::testing::PrintToString(in);
    EXPECT_NEAR(deltaAngle(out.y, in.y), 0.0f, 2e-3f) << ::testing::PrintToString(in);
    EXPECT_NEAR(deltaAngle(out.z, in.z), 0.0f, 2e-3f) << ::testing::PrintToString(in);
  }
}

TEST(QuatEuler, AnyRotationSurvivesTheReadBack) {
  // Pitch beyond +-90 reads back as another triple; the rotation must not
  // change, including close to the poles.
  std::mt19937 rng(99);
  std::uniform_real_distribution<float> any(-360.0f, 360.0f), nearPole(-0.01f, 0.01f);
  for (int i = 0; i < 2000; ++i) {
    const float x = (i % 4 == 0) ? 90.0f + nearPole(rng) : (i % 4 == 1) ? 270.0f + nearPole(rng)
                                                                        : any(rng);
    const Quat q = fromEuler(x, any(rng), any(rng));
    const Vec3 e = toEuler(q);
    expectInRange(e);
    EXPECT_TRUE(sameRotation(fromEuler(e), q, 2e-3f)) << ::testing::PrintToString(e);
  }
}

TEST(QuatEuler, GimbalPolesPutTheTurnIntoY) {
  struct Case {
    Vec3 in, out;
  };
  // At x = 90 only y - z matters, at x = 270 only y + z; z reads back 0.
  const Case cases[] = {
      {{90, 30, 20}, {90, 10, 0}},   {{90, 0, 45}, {90, 315, 0}},
      {{90, 200, 0}, {90, 200, 0}},  {{270, 30, 20}, {270, 50, 0}},
      {{-90, 10, 10}, {270, 20, 0}}, {{450, 0, 0}, {90, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.in));
    const Vec3 e = toEuler(fromEuler(c.in));
    EXPECT_TRUE(vecNear(e, c.out, 1e-3f)) << ::testing::PrintToString(e);
    EXPECT_EQ(e.z, 0.0f);
    EXPECT_FALSE(std::signbit(e.z));
    EXPECT_TRUE(sameRotation(fromEuler(e), fromEuler(c.in)));
  }
}

// ---- lookRotation and fromToRotation --------------------------------------

TEST(QuatLookRotation, ForwardAndUp) {
  const float h = std::sqrt(0.5f);
  struct Case {
    const char* name;
    Vec3 forward, up, expectedForward, expectedUp;
  };
  const Case cases[] = {
      {"identity", kZ, kY, kZ, kY},
      {"turn right", kX, kY, kX, kY},
      {"turn round", -kZ, kY, -kZ, kY},
      {"rolled", kZ, kX, kZ, kX},
      {"lengths ignored", {0, 0, 5}, {0, 3, 0}, kZ, kY},
      {"up not perpendicular", kZ, {0, 1, 1}, kZ, kY},
      {"diagonal", {1, 1, 0}, kY, {h, h, 0}, {-h, h, 0}},
      // Forward along up: world up is tried, then +X is kept as the right.
      {"look up", kY, kY, kY, -kZ},
      {"look down", -kY, kY, -kY, kZ},
      {"forward along a custom up", kX, kX, kX, kY},
      {"zero up", kX, {0, 0, 0}, kX, kY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Quat q = lookRotation(c.forward, c.up);
    EXPECT_NEAR(dot(q, q), 1.0f, 1e-6f);
    EXPECT_TRUE(vecNear(q * kZ, c.expectedForward));
    EXPECT_TRUE(vecNear(q * kY, c.expectedUp));
    // A rotation, not a mirror: +X stays to the right of up and forward.
    EXPECT_TRUE(vecNear(q * kX, cross(c.expectedUp, c.expectedForward)));
  }
  EXPECT_EQ(lookRotation({0, 0, 0}, kY), Quat::identity());
}

TEST(QuatFromToRotation, TakesFromOntoToAlongTheShortestArc) {
  const Vec3 pairs[][2] = {
      {kX, kY},           {kX, kX},           {{2, 0, 0}, {0, 0, -3}},
      {{1, 2, 3}, {-3, 0.5f, 1}},             {{1, 0, 0}, {-1, 1e-3f, 0}},
      // Opposite directions: a half turn about some axis perpendicular to from.
      {kX, -kX},          {kY, -kY},          {kZ, -kZ},
      {{1, 2, 3}, {-1, -2, -3}},              {{0, 1e-4f, 1}, {0, -1e-4f, -1}},
  };
  for (const auto& p : pairs) {
    SCOPED_TRACE(::testing::PrintToString(p[0]) + " -> " + ::testing::PrintToString(p[1]));
    const Quat q = fromToRotation(p[0], p[1]);
    EXPECT_NEAR(dot(q, q), 1.0f, 1e-6f);
    EXPECT_TRUE(vecNear(q * normalized(p[0]), normalized(p[1]), 1e-5f));
    EXPECT_NEAR(angle(q, Quat::identity()), angle(p[0], p[1]), 1e-3f);
  }
  // From horizontal, the half turn is about world up.
  EXPECT_TRUE(sameRotation(fromToRotation(kX, -kX), angleAxis(180, kY)));
  EXPECT_EQ(fromToRotation({0, 0, 0}, kX), Quat::identity());
  EXPECT_EQ(fromToRotation(kX, {0, 0, 0}), Quat::identity());
}

// ---- Interpolation ------------------------------------------------------------

TEST(QuatInterpolation, SlerpEndsAndClamping) {
  const Quat a = angleAxis(20, {1, 1, 0});
  const Quat b = angleAxis(-70, {0, 1, 2});
  for (float t : {-1.0f, 0.0f}) EXPECT_TRUE(sameRotation(slerp(a, b, t), a, 1e-4f));
  for (float t : {1.0f, 3.0f}) EXPECT_TRUE(sameRotation(slerp(a, b, t), b, 1e-4f));
  const Quat mid = slerp(a, b, 0.25f);
  EXPECT_NEAR(angle(a, mid), 0.25f * angle(a, b), 1e-3f);
  EXPECT_NEAR(angle(mid, b), 0.75f * angle(a, b), 1e-3f);
}

TEST(QuatInterpolation, SlerpAndLerpTakeTheShortestArc) {
  struct Case {
    const char* name;
    Quat a, b, halfway;
  };
  const Quat y90 = angleAxis(90, kY);
  const Case cases[] = {
      // -q is the same rotation as q; the halfway point is 45 degrees, not 135.
      {"negated end", Quat::identity(), {-y90.x, -y90.y, -y90.z, -y90.w}, angleAxis(45, kY)},
      // 170 and -170 about Y are 20 degrees apart through 180.
      {"across the half turn", angleAxis(170, kY), angleAxis(-170, kY), angleAxis(180, kY)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(sameRotation(slerp(c.a, c.b, 0.5f), c.halfway));
    EXPECT_TRUE(sameRotation(lerp(c.a, c.b, 0.5f), c.halfway));
  }
}

TEST(QuatInterpolation, RotateTowardsNeverOvershoots) {
  const Quat from = angleAxis(10, kX);
  const Quat to = angleAxis(100, kX);
  struct Case {
    float maxDegrees, expectedAngleFromStart;
  };
  const Case cases[] = {{0, 0}, {-5, 0}, {30, 30}, {90, 90}, {1000, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxDegrees);
    const Quat q = rotateTowards(from, to, c.maxDegrees);
    EXPECT_NEAR(angle(from, q), c.expectedAngleFromStart, 1e-3f);
    EXPECT_NEAR(angle(q, to), 90 - c.expectedAngleFromStart, 1e-3f);
  }
  // Stepping reaches the target exactly and stays there.
  Quat q = from;
  for (int i = 0; i < 20; ++i) q = rotateTowards(q, to, 7.0f);
  EXPECT_EQ(q, to);
}

TEST(QuatAngleAxis, ReadsBackAngleAndAxis) {
  float degrees = -1;
  Vec3 axis;
  toAngleAxis(angleAxis(-120, {0, 2, 0}), degrees, axis);
  EXPECT_NEAR(degrees, 120.0f, 1e-4f);  // the same turn, about the opposite axis
  EXPECT_TRUE(vecNear(axis, -kY));
  toAngleAxis(Quat::identity(), degrees, axis);
  EXPECT_EQ(degrees, 0.0f);
  EXPECT_EQ(angleAxis(45, {0, 0, 0}), Quat::identity());
  EXPECT_NEAR(angle(angleAxis(30, kZ), angleAxis(-30, kZ)), 60.0f, 1e-4f);
}

}  // namespace
}  // namespace tb
