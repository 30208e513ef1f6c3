/*
 * Converts colours between floats, bytes, hex text and hue-saturation-value form. Hex text is
 * gathered into bytes first and then scaled to floats, so it yields only byte-exact channels. The
 * hue conversions both divide the colour circle into six sectors, and fromHSV undoes toHSV up to
 * rounding for channels in 0..1.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <cmath>

namespace tb {

namespace {

// Clamping first keeps the product within 0..255, so the narrowing cast cannot wrap.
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
  if (hex.empty() || hex[0] != '#') return std::nullopt;
  const std::string_view digits = hex.substr(1);
  // Digits per channel: 1 for the short forms, 2 for the long ones.
  const size_t width = (digits.size() == 3 || digits.size() == 4)   ? 1
                       : (digits.size() == 6 || digits.size() == 8) ? 2
                                                                    : 0;
  if (width == 0) return std::nullopt;
  // Alpha starts opaque and is overwritten only when the text has a fourth channel.
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < digits.size() / width; ++i) {
    int value = 0;
    for (size_t k = 0; k < width; ++k) {
      const int d = hexDigit(digits[i * width + k]);
      if (d < 0) return std::nullopt;
      value = value * 16 + d;
    }
    // Multiplying by 17 repeats the hex digit: 8 becomes 136, which is 0x88, and f becomes 255.
    bytes[i] = static_cast<uint8_t>(width == 1 ? value * 17 : value);
  }
  return toColor(Color32{bytes[0], bytes[1], bytes[2], bytes[3]});
}

Color fromHSV(float h, float s, float v, float a) {
  // A NaN or infinite hue would reach the int conversion below undefined.
  h = std::isfinite(h) ? repeat(h, 1.0f) : 0.0f;
  s = clamp01(s);
  v = clamp01(v);
  const float h6 = h * 6.0f;
  // The clamp keeps a hue that rounds up to 1 in the last sector.
  const int sector = clamp(static_cast<int>(std::floor(h6)), 0, 5);
  const float f = h6 - static_cast<float>(sector);
  // p is the lowest channel, q falls across the sector and t rises. Hue 0.25 at full s and v gives
  // sector 1, f 0.5 and the colour (0.5, 1, 0).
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
  // Black has no largest channel to divide by, so its saturation is 0.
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
  // Hues just below red come out negative and wrap: (1, 0, 0.5) gives hh -0.5, then about 0.917.
  h = repeat(hh / 6.0f, 1.0f);
}

Vec3 toHSV(Color c) {
  Vec3 r;
  toHSV(c, r.x, r.y, r.z);
  return r;
}

}  // namespace tb
