#pragma once
// Scalar helpers in float: clamping, interpolation, rounding and angle
// wrapping. Angles are in degrees.
//
// Everything here is deterministic: no fast-math, no dependence on the
// floating-point rounding mode (roundHalfEven does not use nearbyint).

#include <algorithm>
#include <climits>
#include <cmath>

namespace tb {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1e-5f;

constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }

constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// t is clamped to [0, 1].
constexpr float lerp(float a, float b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float inverseLerp(float a, float b, float v) {
  return a == b ? 0.0f : clamp01((v - a) / (b - a));
}

// 1 for v >= 0 (including -0), else -1.
constexpr float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// Moves cur towards target by at most maxDelta, never overshooting.
inline float moveTowards(float cur, float target, float maxDelta) {
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + sign(target - cur) * maxDelta;
}

// Nearest integer, halves to even (0.5 -> 0, 1.5 -> 2, -0.5 -> 0, 2.5 -> 2).
// Independent of the current rounding mode. NaN/inf are returned unchanged.
inline float roundHalfEven(float v) {
  if (!std::isfinite(v)) return v;
  const float f = std::floor(v);
  const float frac = v - f;  // exact for floats
  if (frac < 0.5f) return f;
  if (frac > 0.5f) return f + 1.0f;
  return std::fmod(f, 2.0f) == 0.0f ? f : f + 1.0f;
}

// roundHalfEven as an int, saturating at the int range (NaN -> 0).
inline int roundToInt(float v) {
  const float r = roundHalfEven(v);
  if (!(r == r)) return 0;
  if (r >= 2147483648.0f) return INT_MAX;
  if (r < -2147483648.0f) return INT_MIN;
  return static_cast<int>(r);
}

// |a - b| within 1e-6 absolutely or 1e-5 relative to the larger magnitude.
inline bool approximately(float a, float b) {
  const float d = std::fabs(a - b);
  return d <= std::max(1e-6f, 1e-5f * std::max(std::fabs(a), std::fabs(b)));
}

// t wrapped into [0, len) (len > 0; returns 0 for len <= 0).
inline float repeat(float t, float len) {
  if (!(len > 0.0f)) return 0.0f;
  float r = std::fmod(t, len);
  if (r < 0.0f) r += len;
  if (r >= len) r = 0.0f;
  return r == 0.0f ? 0.0f : r;  // no -0
}

// t bounced between 0 and len.
inline float pingPong(float t, float len) {
  if (!(len > 0.0f)) return 0.0f;
  const float r = repeat(t, len * 2.0f);
  return len - std::fabs(r - len);
}

// Interpolates from a to b with a smoothed, clamped t (3t^2 - 2t^3); note
// that a and b are the ends of the result, not GLSL's edges of t.
// smoothStep(0, 1, x) equals GLSL's smoothstep(0, 1, x).
constexpr float smoothStep(float a, float b, float t) {
  t = clamp01(t);
  t = t * t * (3.0f - 2.0f * t);
  return a + (b - a) * t;
}

// deg wrapped into [0, 360); never returns -0 or 360.
inline float normalizeAngle360(float deg) { return repeat(deg, 360.0f); }

// Shortest signed difference b - a in degrees, in (-180, 180].
inline float deltaAngle(float a, float b) {
  float d = repeat(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

// Like moveTowards, but along the shortest way round the circle.
inline float moveTowardsAngle(float cur, float target, float maxDelta) {
  const float d = deltaAngle(cur, target);
  if (-maxDelta < d && d < maxDelta) return target;
  return moveTowards(cur, cur + d, maxDelta);
}

// Interpolates the shortest way round (t clamped). The result is not wrapped.
inline float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

}  // namespace tb
