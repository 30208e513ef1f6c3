// Colour conversions: bytes, hex text and HSV.

#include "engine/math/color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "tests/engine/math/math_test_support.h"

namespace tb {
namespace {

// A short form doubles each digit, so "#abc" reads as aa, bb, cc, and "#F0F8" as ff, 00, ff with
// alpha 88. Without alpha digits the colour is opaque, 255.
TEST(ColorHex, ParsesTheHtmlHexForms) {
  struct Case {
    const char* text;
    Color32 expected;
  };
  const Case cases[] = {
      {"#FF0000", {255, 0, 0, 255}},     {"#00ff0080", {0, 255, 0, 128}},
      {"#12aBcD", {0x12, 0xab, 0xcd, 255}}, {"#000000FF", {0, 0, 0, 255}},
      {"#abc", {0xaa, 0xbb, 0xcc, 255}}, {"#F0F8", {255, 0, 255, 0x88}},
      {"#00000000", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<Color> parsed = fromHex(c.text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(toColor32(*parsed), c.expected);
    // Exact float equality: the parser has to turn a byte into a float just as toColor does, not
    // merely land close enough to round back.
    EXPECT_EQ(*parsed, toColor(c.expected));
  }
}

TEST(ColorHex, RejectsAnythingElse) {
  // std::string keeps the length of the entry with the NUL, where a plain C string would end at
  // "#FF". Its literal is split because "\0000" would be read as one octal escape plus a single 0.
  // That entry and the signed ones have the seven characters of a valid form, so a length check
  // alone can't reject them.
  const std::string bad[] = {
      "",          "#",          "FF0000",    "#FF000",   "#FF00000",  "#FF0000000",
      "#GG0000",   "# FF0000",   "#FF0000 ",  " #FF0000", "#ff00zz",   "##FF000",
      "red",       "#12",        "0x123456",  "#-12345",  "#+12345",
      std::string("#FF\0" "000", 7),  // an embedded NUL
  };
  for (const std::string& text : bad) EXPECT_FALSE(fromHex(text).has_value()) << '"' << text << '"';
}

TEST(ColorBytes, ClampAndRoundHalvesToEven) {
  struct Case {
    float channel;
    uint8_t byte;
  };
  const Case cases[] = {
      {0, 0}, {1, 255}, {-0.2f, 0}, {1.3f, 255},
      {0.5f, 128},  // 127.5 rounds to the even 128
      {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(toColor32({c.channel, 0, 0, 1}).r, c.byte) << c.channel;
  // Every byte survives the trip through float.
  for (int b = 0; b < 256; ++b) {
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    const auto v = static_cast<uint8_t>(b);
    EXPECT_EQ(toColor32(toColor(Color32{v, v, v, v})), (Color32{v, v, v, v})) << b;
  }
}

TEST(ColorHsv, HueSaturationValue) {
  struct Case {
    float h, s, v;
    Color rgb;
  };
  // Hue is counted in turns, so 1/3 is 120 degrees and -1/3 wraps to 2/3, blue. With saturation 0
  // or value 0 the hue has no effect.
  const Case cases[] = {
      {0, 1, 1, Color::red()},          {1.0f / 3, 1, 1, Color::green()},
      {2.0f / 3, 1, 1, Color::blue()},  {1.0f / 6, 1, 1, Color::yellow()},
      {0.5f, 1, 1, Color::cyan()},      {5.0f / 6, 1, 1, Color::magenta()},
      {1, 1, 1, Color::red()},          // hue wraps
      {-1.0f / 3, 1, 1, Color::blue()}, {0.3f, 0, 0.5f, Color::gray()},
      {0.7f, 1, 0, Color::black()},     {0, 2, 1, Color::red()},  // saturation clamped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    const Color rgb = fromHSV(c.h, c.s, c.v);
    EXPECT_NEAR(rgb.r, c.rgb.r, 1e-5f);
    EXPECT_NEAR(rgb.g, c.rgb.g, 1e-5f);
    EXPECT_NEAR(rgb.b, c.rgb.b, 1e-5f);
    EXPECT_EQ(rgb.a, 1.0f);
  }
  EXPECT_EQ(fromHSV(0.2f, 0.5f, 0.5f, 0.25f).a, 0.25f);
  // A hue that is not a number gives the hue 0 instead of undefined behaviour.
  EXPECT_EQ(fromHSV(std::numeric_limits<float>::quiet_NaN(), 1, 1), Color::red());
  // Infinity has no fractional part to wrap, so it needs the same fallback as NaN.
  EXPECT_EQ(fromHSV(std::numeric_limits<float>::infinity(), 1, 1), Color::red());
  // A grey has no hue of its own; toHSV reports exactly 0 for it.
  EXPECT_EQ(toHSV(Color::gray()), (Vec3{0, 0, 0.5f}));
}

TEST(ColorHsv, RoundTrips) {
  for (int i = 0; i < 64; ++i) {
    // The base-4 digits of i pick the channels: 27 is 3 + 2*4 + 1*16, giving (1, 2/3, 1/3). The 64
    // steps cover each mix of four levels, including black and the greys, where the largest and
    // smallest channels are equal.
    const Color c{(i % 4) / 3.0f, ((i / 4) % 4) / 3.0f, (i / 16) / 3.0f, 1};
    const Vec3 hsv = toHSV(c);
    EXPECT_GE(hsv.x, 0.0f);
    // The range is half open: a hue of a full turn has to come back as 0.
    EXPECT_LT(hsv.x, 1.0f);
    const Color back = fromHSV(hsv.x, hsv.y, hsv.z);
    EXPECT_NEAR(back.r, c.r, 1e-5f) << i;
    EXPECT_NEAR(back.g, c.g, 1e-5f) << i;
    EXPECT_NEAR(back.b, c.b, 1e-5f) << i;
  }
}

TEST(ColorLerp, ClampsT) {
  EXPECT_EQ(lerp(Color::black(), Color::white(), 2.0f), Color::white());
  EXPECT_EQ(lerp(Color::black(), Color::white(), -1.0f), Color::black());
  // Alpha is blended like the other channels.
  EXPECT_EQ(lerp(Color::clear(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace tb
