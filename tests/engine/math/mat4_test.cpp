// Transform matrices, inverses and the camera projections.

#include "engine/math/mat4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/math/math_test_support.h"

namespace tb {
namespace {

using test::vecNear;

::testing::AssertionResult nearIdentity(const Mat4& m, float eps) {
  const Mat4 id = Mat4::identity();
  // The check is written as !(difference <= eps) because a NaN compares false either way. With a
  // plain > it would pass as identity.
  for (int i = 0; i < 16; ++i)
    if (!(std::fabs(m.m[i] - id.m[i]) <= eps))
      return ::testing::AssertionFailure() << "entry " << i << " is " << m.m[i];
  return ::testing::AssertionSuccess();
}

struct Pose {
  Vec3 position, euler, scale;
};
// Angles are in degrees. No scale component may be 0, since the inverse test runs over the same
// table and expects each pose to be invertible. The mirrored pose has a negative determinant, and
// the last one mixes scales a million times apart.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, -2, 3}, {30, 45, 60}, {1, 1, 1}},
    {{-5, 0.5f, 10}, {90, 0, 270}, {2, 3, 0.5f}},
    {{100, 200, -300}, {10, 350, 120}, {-1, 1, 4}},  // mirrored
    {{0, 0, 0}, {0, 0, 0}, {1e-3f, 1e3f, 1}},
};

TEST(Mat4, TrsAppliesScaleThenRotationThenTranslation) {
  const Vec3 p{0.25f, -1.5f, 2.0f};
  for (const Pose& pose : kPoses) {
    SCOPED_TRACE(::testing::PrintToString(pose.euler));
    const Quat q = fromEuler(pose.euler);
    const Mat4 m = trs(pose.position, q, pose.scale);
    const Vec3 expected = pose.position + q * scale(pose.scale, p);
    // The default tolerance would be too tight: the last pose takes y to -1500, where neighbouring
    // floats are about 1.2e-4 apart.
    EXPECT_TRUE(vecNear(transformPoint(m, p), expected, 1e-3f));
    // Directions skip the translation but keep the scale, so the result is not a unit vector.
    EXPECT_TRUE(vecNear(transformDirection(m, p), q * scale(pose.scale, p), 1e-3f));
    // The same as the product of its parts, in that order.
    const Mat4 parts = translation(pose.position) * rotation(q) * scaling(pose.scale);
    EXPECT_TRUE(vecNear(transformPoint(parts, p), expected, 1e-3f));
  }
}

TEST(Mat4, TrsTimesInverseIsIdentity) {
  for (const Pose& pose : kPoses) {
    SCOPED_TRACE(::testing::PrintToString(pose.euler));
    const Mat4 m = trs(pose.position, fromEuler(pose.euler), pose.scale);
    // Starts at the opposite of the expected answer, so an inverse that never writes the flag
    // fails the test.
    bool ok = false;
    const Mat4 inv = inverse(m, &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(nearIdentity(m * inv, 1e-4f));
    EXPECT_TRUE(nearIdentity(inv * m, 1e-4f));
  }
}

TEST(Mat4, SingularMatrixHasNoInverse) {
  bool ok = true;
  // The fallback is the identity, which is also the true inverse of the identity. Only the flag
  // tells the two apart.
  EXPECT_EQ(inverse(scaling({1, 0, 1}), &ok), Mat4::identity());
  EXPECT_FALSE(ok);
  EXPECT_EQ(inverse(Mat4::zero(), &ok), Mat4::identity());
  EXPECT_FALSE(ok);
  EXPECT_FLOAT_EQ(determinant(scaling({2, 3, 4})), 24.0f);
  // Mirroring one axis flips the sign, so an invertible matrix can have a negative determinant.
  EXPECT_FLOAT_EQ(determinant(scaling({-1, 1, 1})), -1.0f);
}

TEST(Mat4, ColumnMajorLayoutAndTranspose) {
  const Mat4 t = translation({7, 8, 9});
  // Columns are stored one after another, so row 0 of column 3 is entry 3 * 4 + 0 = 12. at() takes
  // the row first, then the column.
  EXPECT_EQ(t.m[12], 7.0f);
  EXPECT_EQ(t.at(1, 3), 8.0f);
  EXPECT_EQ(t.column(3), (Vec4{7, 8, 9, 1}));
  EXPECT_EQ(t.row(2), (Vec4{0, 0, 1, 9}));
  EXPECT_EQ(transpose(t).at(3, 2), 9.0f);
  EXPECT_EQ(transpose(transpose(t)), t);
}

// Clip-space position divided by w.
Vec3 ndc(const Mat4& proj, Vec3 viewPoint) {
  // The w of 1 marks a point, so translation applies. Under perspective the resulting w is the
  // view depth, so a point at depth 0 can't be divided.
  const Vec4 c = proj * Vec4{viewPoint.x, viewPoint.y, viewPoint.z, 1};
  return {c.x / c.w, c.y / c.w, c.z / c.w};
}

TEST(Mat4Projection, PerspectiveMapsTheFrustumOntoGlClipSpace) {
  struct Case {
    float fovY, aspect, near, far;
  };
  const Case cases[] = {{60, 16.0f / 9.0f, 0.3f, 1000}, {90, 1, 1, 10}, {30, 0.5f, 0.01f, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fovY);
    const Mat4 p = perspective(c.fovY, c.aspect, c.near, c.far);
    const float tanHalf = std::tan(c.fovY * 0.5f * kDeg2Rad);
    // The camera looks along +Z: the near plane is -1, the far plane +1.
    EXPECT_NEAR(ndc(p, {0, 0, c.near}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(ndc(p, {0, 0, c.far}).z, 1.0f, 1e-4f);
    // w is the distance in front of the camera.
    EXPECT_FLOAT_EQ((p * Vec4{0, 0, 5, 1}).w, 5.0f);
    // The top edge of the field of view and the right edge (+X to the right).
    const float z = 0.5f * (c.near + c.far);
    // At depth z the view reaches tanHalf * z upwards, and aspect times that sideways. For 90
    // degrees, aspect 1 and planes 1 and 10, z is 5.5 and the corner (5.5, 5.5, 5.5) maps to x = y
    // = 1.
    const Vec3 corner = ndc(p, {c.aspect * tanHalf * z, tanHalf * z, z});
    EXPECT_NEAR(corner.x, 1.0f, 1e-4f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-4f);
    EXPECT_GT(ndc(p, {1, 0, z}).x, 0.0f);
    EXPECT_LT(ndc(p, {-1, 0, z}).x, 0.0f);
  }
}

TEST(Mat4Projection, OrthographicMapsTheBoxOntoGlClipSpace) {
  const Mat4 o = orthographic(-4, 6, -2, 3, 0.5f, 20);
  EXPECT_TRUE(vecNear(transformPoint(o, {-4, -2, 0.5f}), {-1, -1, -1}));
  EXPECT_TRUE(vecNear(transformPoint(o, {6, 3, 20}), {1, 1, 1}));
  // The middle of each range maps to 0: (-4 + 6) / 2 = 1, (-2 + 3) / 2 = 0.5 and (0.5 + 20) / 2 =
  // 10.25.
  EXPECT_TRUE(vecNear(transformPoint(o, {1, 0.5f, 10.25f}), {0, 0, 0}));
}

TEST(Mat4Projection, ViewLooksAlongTheCameraForwardWithXToTheRight) {
  const Vec3 eye{3, 2, -5};
  const Quat rot = fromEuler(20, 135, 10);
  const Mat4 view = lookAtView(eye, rot);
  EXPECT_TRUE(vecNear(transformPoint(view, eye), {0, 0, 0}, 1e-4f));
  EXPECT_TRUE(vecNear(transformPoint(view, eye + rot * Vec3{0, 0, 7}), {0, 0, 7}, 1e-4f));
  EXPECT_TRUE(vecNear(transformPoint(view, eye + rot * Vec3{2, 0, 0}), {2, 0, 0}, 1e-4f));
  EXPECT_TRUE(vecNear(transformPoint(view, eye + rot * Vec3{0, 1, 0}), {0, 1, 0}, 1e-4f));
  // The view matrix undoes the camera's own placement. The scale has to be one, because lookAtView
  // takes no scale and could not cancel another.
  const Mat4 camera = trs(eye, rot, Vec3::one());
  EXPECT_TRUE(nearIdentity(view * camera, 1e-5f));
  // A point ahead and to the right lands right of centre, inside the depth range.
  const Vec3 clip = ndc(perspective(60, 1, 0.3f, 100) * view, eye + rot * Vec3{1, 0, 10});
  EXPECT_GT(clip.x, 0.0f);
  EXPECT_GT(clip.z, -1.0f);
  EXPECT_LT(clip.z, 1.0f);
}

}  // namespace
}  // namespace tb
