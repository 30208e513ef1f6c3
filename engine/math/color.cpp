#include "engine/math/color.h"

#include <algorithm>
#include <cmath>

namespace tb {

namespace {

uint8_t toByte(float v) { return static_cast<uint8_t>(roundToInt(clamp01(v) * 255.0f)); }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color32 toColor32(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

std::optional<Color> fromHex(std::string_view hex) {
  if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
  if (hex[0] != '#') return std::nullopt;
  uint8_t bytes[4] = {0, 0, 0, 255};
  const size_t n = (hex.size() - 1) / 2;
  for (size_t i = 0; i < n; ++i) {
    const int hi = hexDigit(hex[1 + 2 * i]);
    const int lo = hexDigit(hex[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return toColor(Color32{bytes[0], bytes[1], bytes[2], bytes[3]});
}

Color fromHSV(float h, float s, float v, float a) {
  h = repeat(h, 1.0f);
  s = clamp01(s);
  v = clamp01(v);
  const float h6 = h * 6.0f;
  const int sector = clamp(static_cast<int>(std::floor(h6)), 0, 5);
  const float f = h6 - static_cast<float>(sector);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0: return {v, t, p, a};
    case 1: return {q, v, p, a};
    case 2: return {p, v, t, a};
    case 3: return {p, q, v, a};
    case 4: return {t, p, v, a};
    default: return {v, p, q, a};
  }
}

void toHSV(Color c, float& h, float& s, float& v) {
  const float mx = std::max({c.r, c.g, c.b});
  const float mn = std::min({c.r, c.g, c.b});
  const float d = mx - mn;
  v = mx;
  s = mx > 0.0f ? d / mx : 0.0f;
  if (d <= 0.0f) {
    h = 0.0f;
    return;
  }
  float hh;
  if (mx == c.r) {
    hh = (c.g - c.b) / d;  // -1..1
  } else if (mx == c.g) {
    hh = 2.0f + (c.b - c.r) / d;
  } else {
    hh = 4.0f + (c.r - c.g) / d;
  }
  h = repeat(hh / 6.0f, 1.0f);
}

Vec3 toHSV(Color c) {
  Vec3 r;
  toHSV(c, r.x, r.y, r.z);
  return r;
}

}  // namespace tb
