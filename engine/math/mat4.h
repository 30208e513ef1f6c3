#pragma once
// 4x4 float matrix, column-major: m[col * 4 + row]. Column vectors, so
// (A * B) * v == A * (B * v) and trs() applies scale, then rotation, then
// translation.
//
// Projections map a left-handed view space (camera looks along +Z, +X right,
// +Y up) to OpenGL clip space: x, y in -1..1 and depth -1 at near, +1 at far.

#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace tb {

struct Mat4 {
  float m[16];

  static constexpr Mat4 identity() {
    return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
  }
  static constexpr Mat4 zero() { return {{}}; }

  constexpr float& at(int row, int col) { return m[col * 4 + row]; }
  constexpr float at(int row, int col) const { return m[col * 4 + row]; }
  constexpr Vec4 column(int col) const {
    return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
  }
  constexpr Vec4 row(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }
};

constexpr bool operator==(const Mat4& a, const Mat4& b) {
  for (int i = 0; i < 16; ++i)
    if (a.m[i] != b.m[i]) return false;
  return true;
}
constexpr bool operator!=(const Mat4& a, const Mat4& b) { return !(a == b); }

Mat4 operator*(const Mat4& a, const Mat4& b);

constexpr Vec4 operator*(const Mat4& a, Vec4 v) {
  return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
          a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
          a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
          a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

constexpr Mat4 translation(Vec3 t) {
  return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, t.x, t.y, t.z, 1}};
}
constexpr Mat4 scaling(Vec3 s) {
  return {{s.x, 0, 0, 0, 0, s.y, 0, 0, 0, 0, s.z, 0, 0, 0, 0, 1}};
}
// q is assumed to be unit length.
Mat4 rotation(Quat q);
// translation(pos) * rotation(rot) * scaling(scale).
Mat4 trs(Vec3 pos, Quat rot, Vec3 scale);

// (M * (p, 1)).xyz, divided by w when w is neither 1 nor 0.
Vec3 transformPoint(const Mat4& mat, Vec3 p);
// The upper 3x3 applied to d (rotation and scale, no translation).
constexpr Vec3 transformDirection(const Mat4& a, Vec3 d) {
  return {a.m[0] * d.x + a.m[4] * d.y + a.m[8] * d.z,
          a.m[1] * d.x + a.m[5] * d.y + a.m[9] * d.z,
          a.m[2] * d.x + a.m[6] * d.y + a.m[10] * d.z};
}

// General inverse (computed in double). A singular (determinant exactly 0
// or not finite) matrix has no inverse: identity is returned. Pass `ok` to
// find out which happened.
Mat4 inverse(const Mat4& a, bool* ok = nullptr);
Mat4 transpose(const Mat4& a);
float determinant(const Mat4& a);

// fovY is the full vertical field of view in degrees; aspect = width/height.
Mat4 perspective(float fovYDegrees, float aspect, float near, float far);
Mat4 orthographic(float left, float right, float bottom, float top, float near, float far);

// World -> camera matrix for a camera at `eye` with rotation `rotation`
// (the camera looks along rotation * +Z): inverse(trs(eye, rotation, 1)).
Mat4 lookAtView(Vec3 eye, Quat rotation);

}  // namespace tb
