#include "engine/assets/font.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

int inkedPixels(const Texture& t) {
    int n = 0;
    for (Color32 p : t.pixels()) n += p.a > 0 ? 1 : 0;
    return n;
}

TEST(Font, BothFacesLoadAndMeasurePlausibly) {
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
        Font& f = Font::get(style);
        ASSERT_TRUE(f.loaded());
        EXPECT_GT(f.ascent(32), 20.0f);
        EXPECT_LT(f.ascent(32), 36.0f);
        EXPECT_LT(f.descent(32), -4.0f);
        EXPECT_GE(f.lineHeight(32), f.ascent(32) - f.descent(32));
        const Vec2 size = f.measure("Hello", 32);
        EXPECT_GT(size.x, 5 * 32 * 0.35f);
        EXPECT_LT(size.x, 5 * 32 * 0.9f);
        EXPECT_FLOAT_EQ(size.y, f.ascent(32) - f.descent(32));
        // Twice the size measures twice as wide; a wider string is wider.
        EXPECT_NEAR(f.measure("Hello", 64).x, 2 * size.x, 0.01f);
        EXPECT_GT(f.measure("WWW", 32).x, f.measure("iii", 32).x);
        EXPECT_FLOAT_EQ(f.measure("", 32).x, 0.0f);
    }
    EXPECT_GT(Font::get(FontStyle::Bold).measure("Bold", 40).x, Font::get().measure("Bold", 40).x);
}

TEST(Font, MissingFileDrawsNothingButMeasures) {
    Font f("/nonexistent/font.ttf");
    EXPECT_FALSE(f.loaded());
    EXPECT_GT(f.measure("abc", 20).x, 10.0f);
    EXPECT_GT(f.lineHeight(20), 15.0f);
    GlyphQuad q;
    const Texture* atlas = nullptr;
    EXPECT_FALSE(f.glyph(U'a', 20, q, atlas));
    EXPECT_EQ(atlas, nullptr);
    Texture t(64, 32);
    f.drawText(t, "abc", {2, 10}, 20, {255, 255, 255, 255});
    EXPECT_EQ(inkedPixels(t), 0);
}

TEST(Font, GlyphsLandInTheAtlasWithInk) {
    Font f("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_TRUE(f.loaded());
    GlyphQuad q;
    const Texture* atlas = nullptr;
    EXPECT_FALSE(f.glyph(U' ', 24, q, atlas));   // a space has no ink
    ASSERT_TRUE(f.glyph(U'A', 24, q, atlas));
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(f.atlasPageCount(), 1u);
    // 'A' sits on the baseline and is about the cap height tall.
    EXPECT_NEAR(q.pixels.y, 0.0f, 1.5f);
    EXPECT_GT(q.pixels.height, 14.0f);
    EXPECT_LT(q.pixels.height, 22.0f);
    // Its uv rectangle holds coverage.
    int ink = 0;
    const int x0 = static_cast<int>(q.uv.x * atlas->width()), y0 = static_cast<int>(q.uv.y * atlas->height());
    const int w = static_cast<int>(q.uv.width * atlas->width()), h = static_cast<int>(q.uv.height * atlas->height());
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) ink += atlas->getPixel(x, y).a > 128 ? 1 : 0;
    EXPECT_GT(ink, w * h / 8);
    EXPECT_FALSE(atlas->pendingUpload().empty());

    // The same glyph again comes from the cache; a near size shares the bake, scaled.
    GlyphQuad again, near;
    const Texture* atlas2 = nullptr;
    ASSERT_TRUE(f.glyph(U'A', 24, again, atlas2));
    EXPECT_EQ(again.uv, q.uv);
    ASSERT_TRUE(f.glyph(U'A', 61, near, atlas2));
    ASSERT_TRUE(f.glyph(U'A', 64, again, atlas2));
    EXPECT_EQ(near.uv, again.uv);
    EXPECT_NEAR(near.pixels.height, again.pixels.height * 61 / 64, 0.01f);
    // The top of 'A' is above the pen; an unknown code point draws the fallback box.
    EXPECT_TRUE(f.glyph(0x10FFFD, 24, q, atlas2));
}

TEST(Font, AtlasAddsPagesWhenFull) {
    Font f("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    GlyphQuad q;
    const Texture* atlas = nullptr;
    for (char32_t c : std::u32string_view(U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
        ASSERT_TRUE(f.glyph(c, 250, q, atlas));
    EXPECT_GE(f.atlasPageCount(), 2u);
    EXPECT_EQ(atlas, f.atlasPage(f.atlasPageCount() - 1));
}

TEST(Font, DrawTextInksTheTargetAtTheBaseline) {
    Texture t(200, 60, {0, 0, 0, 0});
    Font::get().drawText(t, "Toy", {10, 20}, 32, {255, 0, 0, 255});
    EXPECT_GT(inkedPixels(t), 100);
    // Nothing below the descender line, ink above the baseline, none left of the pen.
    for (int x = 0; x < 200; ++x) EXPECT_EQ(t.getPixel(x, 2).a, 0) << x;
    for (int y = 0; y < 60; ++y) EXPECT_EQ(t.getPixel(5, y).a, 0) << y;
    int above = 0;
    for (int x = 0; x < 200; ++x) above += t.getPixel(x, 30).a > 0;
    EXPECT_GT(above, 4);
    // Fully covered pixels carry exactly the text colour.
    int solid = 0;
    for (Color32 p : t.pixels())
        if (p.a == 255) {
            ++solid;
            EXPECT_EQ(p, (Color32{255, 0, 0, 255}));
        }
    EXPECT_GT(solid, 20);
}

TEST(Font, DecodeUtf8) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    const Case cases[] = {
        {"abc", U"abc"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x8E\x88", U"\U0001F388"},
        {"a\xFFz", U"a\uFFFDz"},                    // never a valid byte
        {"\x80", U"\uFFFD"},                        // lone continuation
        {"\xC0\xAF", U"\uFFFD\uFFFD"},              // overlong
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},    // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},    // surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},   // above U+10FFFF
        {"ab\xE2\x82", U"ab\uFFFD\uFFFD"},          // truncated at the end
        {"\xE2(x", U"\uFFFD(x"},                    // broken in the middle
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace tb
