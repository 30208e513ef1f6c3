#include "engine/math/quat.h"

#include <cmath>

// Quaternion maths is done in double internally and rounded to float once at
// the end: this keeps axis-aligned rotations exact and Euler read-back stable.

namespace tb {

namespace {

constexpr double kPiD = 3.14159265358979323846264338327950288;
constexpr double kDeg2RadD = kPiD / 180.0;
constexpr double kRad2DegD = 180.0 / kPiD;

// Euler angles within this many degrees of a multiple of 90 snap to it.
constexpr double kEulerSnapDeg = 1e-4;

struct QD {
  double x = 0, y = 0, z = 0, w = 1;
};

QD toD(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat toF(QD q) {
  return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
          static_cast<float>(q.w)};
}

QD mul(QD a, QD b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

double norm(QD q) { return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w); }

QD unit(QD q) {
  const double n = norm(q);
  if (!(n > 1e-12)) return {};
  return {q.x / n, q.y / n, q.z / n, q.w / n};
}

// sin and cos of an angle in degrees; exact for multiples of 45 degrees.
void sinCosDeg(double deg, double& s, double& c) {
  double r = std::fmod(deg, 360.0);
  if (r < 0) r += 360.0;
  const double k = r / 45.0;
  if (k == std::floor(k)) {
    constexpr double h = 0.70710678118654752440084436210485;
    static constexpr double kSin[8] = {0, h, 1, h, 0, -h, -1, -h};
    static constexpr double kCos[8] = {1, h, 0, -h, -1, -h, 0, h};
    const int i = static_cast<int>(k) & 7;
    s = kSin[i];
    c = kCos[i];
    return;
  }
  s = std::sin(r * kDeg2RadD);
  c = std::cos(r * kDeg2RadD);
}

struct V3D {
  double x = 0, y = 0, z = 0;
};
V3D toD(Vec3 v) { return {v.x, v.y, v.z}; }
double dotD(V3D a, V3D b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3D crossD(V3D a, V3D b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double lenD(V3D v) { return std::sqrt(dotD(v, v)); }
V3D scaleD(V3D v, double s) { return {v.x * s, v.y * s, v.z * s}; }
V3D subD(V3D a, V3D b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3D addD(V3D a, V3D b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// Quaternion from an orthonormal basis (the matrix columns right, up, fwd).
QD fromBasis(V3D r, V3D u, V3D f) {
  const double m00 = r.x, m10 = r.y, m20 = r.z;
  const double m01 = u.x, m11 = u.y, m21 = u.z;
  const double m02 = f.x, m12 = f.y, m22 = f.z;
  const double tr = m00 + m11 + m22;
  QD q;
  if (tr > 0) {
    const double s = std::sqrt(tr + 1.0) * 2.0;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
  } else if (m00 > m11 && m00 > m22) {
    const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
  }
  if (q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
  return unit(q);
}

double snap90(double deg) {
  const double k = std::round(deg / 90.0);
  return std::fabs(deg - k * 90.0) <= kEulerSnapDeg ? k * 90.0 : deg;
}

// Degrees (double) to a float in [0, 360), never -0 or 360.
float wrap360(double deg) {
  double r = std::fmod(deg, 360.0);
  if (r < 0) r += 360.0;
  float f = static_cast<float>(r);
  if (f >= 360.0f || f == 0.0f) f = 0.0f;
  return f;
}

QD slerpD(QD a, QD b, double t) {
  double d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  double wa, wb;
  if (d > 0.9995) {
    wa = 1.0 - t;
    wb = t;
  } else {
    const double th = std::acos(d);
    const double s = std::sin(th);
    wa = std::sin((1.0 - t) * th) / s;
    wb = std::sin(t * th) / s;
  }
  return unit({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z,
               wa * a.w + wb * b.w});
}

}  // namespace

Quat normalized(Quat q) {
  const QD d = toD(q);
  if (!(norm(d) >= kEpsilon)) return Quat::identity();
  return toF(unit(d));
}

Quat angleAxis(float degrees, Vec3 axis) {
  V3D a = toD(axis);
  const double l = lenD(a);
  if (!(l >= kEpsilon)) return Quat::identity();
  a = scaleD(a, 1.0 / l);
  double s, c;
  sinCosDeg(static_cast<double>(degrees) * 0.5, s, c);
  return toF({a.x * s, a.y * s, a.z * s, c});
}

Quat fromEuler(float x, float y, float z) {
  double sx, cx, sy, cy, sz, cz;
  sinCosDeg(static_cast<double>(x) * 0.5, sx, cx);
  sinCosDeg(static_cast<double>(y) * 0.5, sy, cy);
  sinCosDeg(static_cast<double>(z) * 0.5, sz, cz);
  const QD qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
  return toF(mul(qy, mul(qx, qz)));
}

Vec3 toEuler(Quat qf) {
  const QD q = unit(toD(qf));
  // Rotation matrix M = Ry(b) * Rx(a) * Rz(c); the entries we need:
  //   M12 = -sin a, M10 = cos a sin c, M11 = cos a cos c,
  //   M02 = sin b cos a, M22 = cos b cos a,
  //   and with c = 0: M00 = cos b, M20 = -sin b.
  const double m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
  const double m02 = 2 * (q.x * q.z + q.w * q.y);
  const double m10 = 2 * (q.x * q.y + q.w * q.z);
  const double m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  const double m12 = 2 * (q.y * q.z - q.w * q.x);
  const double m20 = 2 * (q.x * q.z - q.w * q.y);
  const double m22 = 1 - 2 * (q.x * q.x + q.y * q.y);

  const double a = snap90(std::atan2(-m12, std::hypot(m10, m11)) * kRad2DegD);
  double b, c;
  if (a == 90.0 || a == -90.0) {
    c = 0.0;  // gimbal lock: fold the whole yaw/roll into y
    b = snap90(std::atan2(-m20, m00) * kRad2DegD);
  } else {
    b = snap90(std::atan2(m02, m22) * kRad2DegD);
    c = snap90(std::atan2(m10, m11) * kRad2DegD);
  }
  return {wrap360(a), wrap360(b), wrap360(c)};
}

float angle(Quat a, Quat b) {
  // r = a * conj(b); the ratio is scale invariant, so no normalization needed.
  const QD r = mul(toD(a), QD{-static_cast<double>(b.x), -static_cast<double>(b.y),
                              -static_cast<double>(b.z), b.w});
  const double v = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
  return static_cast<float>(2.0 * std::atan2(v, std::fabs(r.w)) * kRad2DegD);
}

Quat slerpUnclamped(Quat a, Quat b, float t) {
  return toF(slerpD(unit(toD(a)), unit(toD(b)), t));
}

Quat slerp(Quat a, Quat b, float t) {
  t = clamp01(t);
  if (t == 0.0f) return normalized(a);
  if (t == 1.0f) return normalized(b);
  return slerpUnclamped(a, b, t);
}

Quat lerp(Quat a, Quat b, float t) {
  const double tt = clamp01(t);
  QD qa = toD(a), qb = toD(b);
  if (qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w < 0)
    qb = {-qb.x, -qb.y, -qb.z, -qb.w};
  const QD r{qa.x + (qb.x - qa.x) * tt, qa.y + (qb.y - qa.y) * tt, qa.z + (qb.z - qa.z) * tt,
             qa.w + (qb.w - qa.w) * tt};
  return toF(unit(r));
}

Quat lookRotation(Vec3 forward, Vec3 up) {
  V3D f = toD(forward);
  const double fl = lenD(f);
  if (!(fl >= kEpsilon)) return Quat::identity();
  f = scaleD(f, 1.0 / fl);

  constexpr double kParallel = 1e-6;
  V3D r{};
  V3D u = toD(up);
  const double ul = lenD(u);
  bool ok = false;
  if (ul >= kEpsilon) {
    r = crossD(scaleD(u, 1.0 / ul), f);
    ok = lenD(r) > kParallel;
  }
  if (!ok) {
    r = crossD(V3D{0, 1, 0}, f);
    ok = lenD(r) > kParallel;
  }
  if (!ok) r = subD(V3D{1, 0, 0}, scaleD(f, f.x));  // forward is +-Y: keep +X
  r = scaleD(r, 1.0 / lenD(r));
  u = crossD(f, r);
  return toF(fromBasis(r, u, f));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
  V3D a = toD(from), b = toD(to);
  const double la = lenD(a), lb = lenD(b);
  if (!(la >= kEpsilon) || !(lb >= kEpsilon)) return Quat::identity();
  a = scaleD(a, 1.0 / la);
  b = scaleD(b, 1.0 / lb);
  const V3D h = addD(a, b);
  const double hl = lenD(h);
  if (hl < 1e-7) {
    // Opposite: half turn about world up projected perpendicular to `from`,
    // or about world right projected when `from` is vertical.
    V3D axis = subD(V3D{0, 1, 0}, scaleD(a, a.y));
    if (lenD(axis) < 1e-3) axis = subD(V3D{1, 0, 0}, scaleD(a, a.x));
    axis = scaleD(axis, 1.0 / lenD(axis));
    return toF({axis.x, axis.y, axis.z, 0.0});
  }
  // The rotation from a to b is twice the rotation from a to the half vector.
  const V3D hn = scaleD(h, 1.0 / hl);
  const V3D c = crossD(a, hn);
  return toF(unit({c.x, c.y, c.z, dotD(a, hn)}));
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
  const float ang = angle(from, to);
  if (ang == 0.0f) return to;
  if (!(maxDegrees > 0.0f)) return from;
  if (maxDegrees >= ang) return to;
  return slerpUnclamped(from, to, maxDegrees / ang);
}

void toAngleAxis(Quat qf, float& degrees, Vec3& axis) {
  QD q = unit(toD(qf));
  if (q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
  const double s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  if (s < 1e-9) {
    degrees = 0.0f;
    axis = Vec3::right();
    return;
  }
  degrees = static_cast<float>(2.0 * std::atan2(s, q.w) * kRad2DegD);
  axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
}

bool nearlyEqualRotation(Quat a, Quat b, float epsDeg) { return angle(a, b) <= epsDeg; }

}  // namespace tb
