/*
 * Gives the math tests readable values in failure messages and comparisons that allow for
 * rounding. GoogleTest finds the PrintTo overloads through the namespace of the argument's type,
 * so they stand in tb itself and not in the nested test namespace. The helpers that return an
 * AssertionResult are meant for EXPECT_TRUE and put the actual and expected values in the message.
 */
#pragma once
// Printers and tolerant comparisons for the math tests.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/color.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace tb {

inline void PrintTo(Vec2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Vec3 v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Vec4 v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(Quat q, std::ostream* os) {
  *os << "Quat(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(Color c, std::ostream* os) {
  *os << "Color(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

namespace test {

inline ::testing::AssertionResult vecNear(Vec3 actual, Vec3 expected, float eps = 1e-5f) {
  if (nearlyEqual(actual, expected, eps)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << eps
         << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation (q and -q count as one) within epsDeg degrees.
inline ::testing::AssertionResult sameRotation(Quat actual, Quat expected, float epsDeg = 1e-3f) {
  const float a = angle(actual, expected);
  // A NaN angle fails this comparison and is reported as a mismatch.
  if (a <= epsDeg) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "Quat(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
         << ") is " << a << " degrees away from Quat(" << expected.x << ", " << expected.y
         << ", " << expected.z << ", " << expected.w << ")";
}

// Bit-for-bit equal, or equal after negating every component.
inline bool equalUpToSign(Quat a, Quat b) {
  // All four signs have to flip together: (0, 0, 0, 1) matches (0, 0, 0, -1), but flipping only
  // some non-zero components gives a different rotation.
  return a == b || (a.x == -b.x && a.y == -b.y && a.z == -b.z && a.w == -b.w);
}

}  // namespace test
}  // namespace tb
