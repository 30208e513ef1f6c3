#pragma once
// Colours: four floats in 0..1 (Color) or four bytes (Color32).

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/mathf.h"
#include "engine/math/vec.h"

namespace tb {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 1, 0, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr Color operator*(float s, Color x) { return x * s; }
constexpr bool operator==(Color x, Color y) {
  return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(Color x, Color y) { return !(x == y); }
constexpr bool operator==(Color32 x, Color32 y) {
  return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

constexpr Color lerpUnclamped(Color x, Color y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
          x.a + (y.a - x.a) * t};
}
// t clamped to [0, 1].
constexpr Color lerp(Color x, Color y, float t) { return lerpUnclamped(x, y, clamp01(t)); }

// Each channel clamped to 0..1, times 255, rounded (halves to even).
Color32 toColor32(Color c);
constexpr Color toColor(Color32 c) {
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// An HTML hex colour: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits
// of either case; a short digit d stands for dd; alpha defaults to opaque).
// Anything else (missing '#', other lengths, non-hex characters, spaces)
// gives nullopt.
std::optional<Color> fromHex(std::string_view hex);

// Hue h in 0..1 (wraps; a non-finite hue counts as 0), saturation and value
// clamped to 0..1; alpha = a.
Color fromHSV(float h, float s, float v, float a = 1.0f);
// (h, s, v) each in 0..1 (h in [0, 1)); alpha is ignored. Grey gives h = 0.
Vec3 toHSV(Color c);
void toHSV(Color c, float& h, float& s, float& v);

}  // namespace tb
