/*
 * Builds, multiplies and inverts column-major 4x4 transforms, returning results by value and
 * keeping no state between calls. Object and camera transforms both start from the quaternion's
 * rotation matrix: trs scales its columns and adds a position, while lookAtView transposes it and
 * adds the rotated, negated eye. The determinant and the general inverse share one cofactor
 * routine that works in double. The projections also compute in double and round each entry to
 * float when it is stored.
 */
#include "engine/math/mat4.h"

#include <cmath>

namespace tb {

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r{};
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float s = 0.0f;
      // k steps along a row of a in strides of 4 and down a column of b in strides of 1.
      for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[c * 4 + k];
      r.m[c * 4 + row] = s;
    }
  }
  return r;
}

// Each source line below is one column, the image of a basis axis. For 90 degrees about Z, z = w =
// sqrt(1/2), so zz = wz = 0.5 and the first column is (0, 1, 0): +X goes to +Y.
Mat4 rotation(Quat q) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  return {{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy), 0,  //
           2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx), 0,  //
           2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy), 0,  //
           0, 0, 0, 1}};
}

Mat4 trs(Vec3 pos, Quat rot, Vec3 s) {
  Mat4 r = rotation(rot);
  // Scaling whole columns equals multiplying by scaling(s) on the right, so the scale acts along
  // the object's own axes before it is rotated.
  for (int i = 0; i < 3; ++i) {
    r.m[i] *= s.x;
    r.m[4 + i] *= s.y;
    r.m[8 + i] *= s.z;
  }
  r.m[12] = pos.x;
  r.m[13] = pos.y;
  r.m[14] = pos.z;
  return r;
}

Vec3 transformPoint(const Mat4& mat, Vec3 p) {
  const Vec4 v = mat * Vec4{p.x, p.y, p.z, 1.0f};
  // Affine matrices give w == 1 and need no division; w == 0 would divide by zero, so xyz is
  // returned undivided.
  if (v.w == 1.0f || v.w == 0.0f) return {v.x, v.y, v.z};
  return {v.x / v.w, v.y / v.w, v.z / v.w};
}

namespace {

// Cofactor expansion; inv receives the adjugate, returns the determinant.
double adjugate(const Mat4& a, double inv[16]) {
  double m[16];
  for (int i = 0; i < 16; ++i) m[i] = a.m[i];
  inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] +
           m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
  inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] -
           m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
  inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] +
           m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
  inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] -
            m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
  inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] -
           m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
  inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] +
           m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
  inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] -
           m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
  inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] +
            m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
  inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] +
           m[5] * m[3] * m[14] + m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
  inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] -
           m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
  inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] +
            m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
  inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] -
            m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
  inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] -
           m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
  inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] +
           m[4] * m[3] * m[10] + m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
  inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] -
            m[4] * m[3] * m[9] - m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
  inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] +
            m[4] * m[2] * m[9] + m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
  // Expands along the first column of a. inv is already in transposed (adjugate) order, so
  // inverse() only has to divide by this value.
  return m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}

}  // namespace

float determinant(const Mat4& a) {
  double inv[16];
  return static_cast<float>(adjugate(a, inv));
}

Mat4 inverse(const Mat4& a, bool* ok) {
  double inv[16];
  const double det = adjugate(a, inv);
  // Only an exact zero counts as singular: a uniform scale of 1e-10 has a determinant near 1e-30
  // and is still inverted.
  if (det == 0.0 || !std::isfinite(det)) {
    if (ok) *ok = false;
    return Mat4::identity();
  }
  Mat4 r{};
  for (int i = 0; i < 16; ++i) r.m[i] = static_cast<float>(inv[i] / det);
  if (ok) *ok = true;
  return r;
}

Mat4 transpose(const Mat4& a) {
  Mat4 r{};
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) r.m[row * 4 + c] = a.m[c * 4 + row];
  return r;
}

Mat4 perspective(float fovYDegrees, float aspect, float near, float far) {
  const double f = 1.0 / std::tan(static_cast<double>(fovYDegrees) * 0.5 * (3.14159265358979323846 / 180.0));
  const double n = near, fa = far;
  // Starting from zero keeps m[15] at 0, so clip w is the view depth alone.
  Mat4 r = Mat4::zero();
  r.m[0] = static_cast<float>(f / aspect);
  r.m[5] = static_cast<float>(f);
  // With near 1 and far 3 this is 2 and m[14] is -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 /
  // 3 = 1. near and far must differ.
  r.m[10] = static_cast<float>((fa + n) / (fa - n));
  r.m[11] = 1.0f;  // w_clip = z_view (camera looks along +Z)
  r.m[14] = static_cast<float>(-2.0 * fa * n / (fa - n));
  return r;
}

// Each axis is scaled to length 2 and shifted to centre on 0: left 0, right 800 gives 0.0025 and
// -1, so x = 800 lands on 1. Opposite edges must differ, and w stays 1.
Mat4 orthographic(float left, float right, float bottom, float top, float near, float far) {
  const double l = left, r = right, b = bottom, t = top, n = near, f = far;
  Mat4 m = Mat4::identity();
  m.m[0] = static_cast<float>(2.0 / (r - l));
  m.m[5] = static_cast<float>(2.0 / (t - b));
  m.m[10] = static_cast<float>(2.0 / (f - n));
  m.m[12] = static_cast<float>(-(r + l) / (r - l));
  m.m[13] = static_cast<float>(-(t + b) / (t - b));
  m.m[14] = static_cast<float>(-(f + n) / (f - n));
  return m;
}

Mat4 lookAtView(Vec3 eye, Quat rot) {
  // inverse(T * R) = R^T * T(-eye)
  const Mat4 rt = transpose(rotation(normalized(rot)));
  // The offset has to be expressed in camera axes, hence the rotation. With no rotation and eye
  // (0, 0, -5), t is (0, 0, 5): the world origin lies 5 units ahead.
  const Vec3 t = transformDirection(rt, -eye);
  Mat4 v = rt;
  v.m[12] = t.x;
  v.m[13] = t.y;
  v.m[14] = t.z;
  return v;
}

}  // namespace tb
