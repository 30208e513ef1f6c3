/*
 * Paints small textures and reads back single pixels whose colour or coverage can be worked out by
 * hand. Pixel (0, 0) is the bottom left, and a pixel is sampled at its centre, which explains most
 * of the tolerances and half-pixel numbers. Two helpers carry the work: one compares colours
 * channel by channel, the other walks along a row and checks how alpha falls from solid to clear.
 * The later tests cover fills and blending on their own and then a whole menu icon.
 */
#include "engine/assets/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/menu_icon.h"
#include "engine/assets/outlines.h"

namespace tb {
namespace {

// The wanted colour is converted to 8 bits first, so the tolerance counts steps out of 255 in each
// channel.
void expectNear(Color32 got, Color want, int tolerance, const char* what) {
    const Color32 w = toColor32(want);
    EXPECT_NEAR(got.r, w.r, tolerance) << what;
    EXPECT_NEAR(got.g, w.g, tolerance) << what;
    EXPECT_NEAR(got.b, w.b, tolerance) << what;
    EXPECT_NEAR(got.a, w.a, tolerance) << what;
}

TEST(Pictures, GradientsReachTheirEnds) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    const Texture up = linearGradient(8, 64, red, blue);   // bottom to top
    expectNear(up.getPixel(3, 0), red, 5, "bottom");
    expectNear(up.getPixel(3, 63), blue, 5, "top");
    // Row 31 has its centre at height 31.5 of 64, just below the midpoint, and the expected colour
    // is mixed at that same fraction.
    expectNear(up.getPixel(0, 31), lerp(red, blue, 31.5f / 64), 2, "middle");
    const Texture right = linearGradient(64, 8, red, blue, 0.0f);
    expectNear(right.getPixel(0, 4), red, 5, "left");
    expectNear(right.getPixel(63, 4), blue, 5, "right");
    // An odd size puts the centre of pixel 32 exactly on the centre of the picture. The rim
    // pixel's centre is 32 of 32.5 away from it, not quite at the end colour, hence the tolerance
    // there.
    const Texture radial = radialGradient(65, 65, Color::white(), blue);
    expectNear(radial.getPixel(32, 32), Color::white(), 6, "centre");
    expectNear(radial.getPixel(0, 32), blue, 8, "rim");
    // The corner is further out than the radius, so the gradient must hold its end colour exactly.
    expectNear(radial.getPixel(0, 0), blue, 0, "corner beyond the rim");
}

TEST(Pictures, PatternsHaveTheirKnownPixels) {
    const Color a{1, 1, 1, 1}, b{0, 0, 0, 1};
    const Texture c = checker(32, 32, a, b, 8);
    expectNear(c.getPixel(0, 0), a, 0, "first cell");
    expectNear(c.getPixel(8, 0), b, 0, "next cell across");
    expectNear(c.getPixel(8, 8), a, 0, "diagonal cell");
    const Texture s = stripes(32, 4, a, b, 4);
    expectNear(s.getPixel(1, 1), a, 0, "first band");
    expectNear(s.getPixel(5, 1), b, 0, "second band");
    // The background colour comes first and the dot colour second. With a spacing of 16 the first
    // dot sits in the middle of its cell, at (8, 8).
    const Texture d = dots(32, 32, b, a, 16, 4.0f);
    expectNear(d.getPixel(8, 8), a, 0, "dot centre");
    expectNear(d.getPixel(0, 8), b, 0, "between dots");
}

TEST(Pictures, NoiseIsRepeatablePerSeedAndInRange) {
    for (NoiseKind kind : {NoiseKind::Value, NoiseKind::Perlin}) {
        // The limits start swapped, so the first sample within 0 to 1 replaces both.
        float lo = 1, hi = 0;
        for (int i = 0; i < 400; ++i) {
            // Fractional steps keep most samples off whole coordinates, where gradient noise has
            // the same value whatever the seed.
            const Vec2 p{static_cast<float>(i) * 0.37f, static_cast<float>(i % 17) * 0.61f};
            const float n = noise(kind, p, 7);
            EXPECT_EQ(n, noise(kind, p, 7));
            lo = std::min(lo, n);
            hi = std::max(hi, n);
        }
        EXPECT_GE(lo, 0.0f);
        EXPECT_LE(hi, 1.0f);
        EXPECT_GT(hi - lo, 0.3f);   // it varies
        EXPECT_NE(noise(kind, {3.3f, 4.4f}, 1), noise(kind, {3.3f, 4.4f}, 2));
    }
    const Texture t = noiseTexture(32, 32, Color::black(), Color::white(), 8.0f, 3, NoiseKind::Perlin, 5);
    const Texture again = noiseTexture(32, 32, Color::black(), Color::white(), 8.0f, 3, NoiseKind::Perlin, 5);
    // This form of equal takes the second length on trust, which holds because both textures are
    // 32 by 32.
    EXPECT_TRUE(std::equal(t.pixels().begin(), t.pixels().end(), again.pixels().begin()));
}

// Alpha along row y from x0 to x1 is 255 inside, 0 outside, with an antialiased step between.
void expectSoftEdge(const Texture& t, int y, int insideX, int outsideX) {
    EXPECT_EQ(t.getPixel(insideX, y).a, 255);
    EXPECT_EQ(t.getPixel(outsideX, y).a, 0);
    int partial = 0, last = 255;
    // The walk goes either way, so one helper serves left and right edges, and also the inner edge
    // of a ring.
    const int step = outsideX > insideX ? 1 : -1;
    for (int x = insideX; x != outsideX; x += step) {
        const int a = t.getPixel(x, y).a;
        EXPECT_LE(a, last) << x;   // fades monotonically outwards
        last = a;
        partial += (a > 0 && a < 255) ? 1 : 0;
    }
    EXPECT_GE(partial, 1) << "row " << y << " from " << insideX << " to " << outsideX;
    // More than three partly covered pixels would be a blur rather than an antialiased edge.
    EXPECT_LE(partial, 3);
}

TEST(Pictures, ShapesAreSolidInsideClearOutsideAndSoftOnTheEdge) {
    const Texture circle = circlePicture(64, Color::white());
    // The centre of a 64-pixel row falls between pixels 31 and 32, so each side is walked from its
    // own middle pixel.
    expectSoftEdge(circle, 32, 32, 63);
    expectSoftEdge(circle, 32, 31, 0);
    EXPECT_EQ(circle.getPixel(2, 2).a, 0);

    const Texture ring = ringPicture(64, 8, Color::white());
    EXPECT_EQ(ring.getPixel(32, 32).a, 0);
    expectSoftEdge(ring, 32, 58, 63);
    // Walking inwards from the band, the clear side is the hole.
    expectSoftEdge(ring, 32, 58, 40);

    // Edges on pixel boundaries are crisp; between them they are partly covered.
    const Texture crisp = roundedRectPicture(64, 32, 10, Color::white());
    EXPECT_EQ(crisp.getPixel(62, 16).a, 255);
    EXPECT_EQ(crisp.getPixel(63, 16).a, 0);
    Texture box(64, 32, {0, 0, 0, 0});
    paintRoundedRect(box, {1.5f, 1.5f, 60.25f, 29.0f}, 10, Color::white());
    expectSoftEdge(box, 16, 32, 63);
    // The box spans x from 1.5 to 61.75, so it covers three quarters of pixel 61: 0.75 * 255 is
    // 191.
    EXPECT_EQ(box.getPixel(61, 16).a, 191);
    EXPECT_EQ(box.getPixel(1, 1).a, 0);   // the rounded corner is cut away
    // This pixel's centre (10.5, 2.5) is about 9.06 from the corner arc's centre (11.5, 11.5),
    // well within the radius of 10, so it is fully covered.
    EXPECT_EQ(box.getPixel(10, 2).a, 255);
    // A frame: the band along the edge, clear in the middle and outside.
    Texture frame(64, 64, {0, 0, 0, 0});
    // The band is 6 wide, measured inwards from the edge: row 2 is inside it and row 8 is past it.
    paintRoundedRectBorder(frame, {0, 0, 64, 64}, 12, 6, Color::white());
    EXPECT_EQ(frame.getPixel(32, 2).a, 255);
    EXPECT_EQ(frame.getPixel(61, 32).a, 255);
    EXPECT_EQ(frame.getPixel(32, 32).a, 0);
    EXPECT_EQ(frame.getPixel(32, 8).a, 0);
    EXPECT_EQ(frame.getPixel(0, 0).a, 0);

    // A heart: solid at its heart, clear in the notch between its lobes.
    const Texture heart = outlinePicture(128, 128, heartOutline(), Color::white());
    EXPECT_EQ(heart.getPixel(64, 64).a, 255);
    // Rows count upwards, so the notch is near the top of the picture.
    EXPECT_EQ(heart.getPixel(64, 124).a, 0);
    EXPECT_EQ(heart.getPixel(2, 2).a, 0);
    expectSoftEdge(heart, 64, 64, 127);

    const Texture glow = glowPicture(64, Color::white());
    EXPECT_GT(glow.getPixel(32, 32).a, 240);
    EXPECT_EQ(glow.getPixel(32, 0).a, 0);
    EXPECT_GT(glow.getPixel(32, 32).a, glow.getPixel(32, 48).a);
}

TEST(Pictures, OutlineWindingDoesNotMatter) {
    Outline star = starOutline();
    const Texture a = outlinePicture(48, 48, star, Color::white());
    std::reverse(star.begin(), star.end());
    const Texture b = outlinePicture(48, 48, star, Color::white());
    // The match has to be exact, including the partly covered edge pixels.
    EXPECT_TRUE(std::equal(a.pixels().begin(), a.pixels().end(), b.pixels().begin(),
                           [](Color32 x, Color32 y) { return x == y; }));
}

TEST(Pictures, FillsAndBlending) {
    const Rect area{0, 0, 100, 50};
    // A fill is sampled at an exact point of the area and not at a pixel centre, so its ends are
    // reached with no tolerance.
    expectNear(toColor32(Fill::linear(Color::black(), Color::white()).at({50, 0}, area)), Color::black(), 0, "bottom");
    expectNear(toColor32(Fill::linear(Color::black(), Color::white()).at({50, 50}, area)), Color::white(), 0, "top");
    expectNear(toColor32(Fill::radial(Color::white(), Color::black()).at({50, 25}, area)), Color::white(), 0, "centre");
    // Over nothing, a colour is itself; half red over opaque blue mixes them.
    expectNear(blendOver({0, 0, 0, 0}, {1, 0, 0, 0.5f}), {1, 0, 0, 0.5f}, 1, "over clear");
    // Half of red plus half of the blue beneath, and alpha 0.5 + 1 * 0.5 = 1.
    expectNear(blendOver({0, 0, 255, 255}, {1, 0, 0, 0.5f}), {0.5f, 0, 0.5f, 1}, 1, "over blue");
    expectNear(blendOver({10, 20, 30, 40}, {1, 1, 1, 0}), toColor(Color32{10, 20, 30, 40}), 0, "nothing over");
    // Painting clips to the texture.
    Texture small(4, 4, {0, 0, 0, 0});
    // The circle is centred on the texture's corner and reaches far beyond it on all sides, so
    // most of its bounds have no pixel to write to.
    paintCircle(small, {0, 0}, 100, Color::white());
    EXPECT_EQ(small.getPixel(3, 3).a, 255);
}

TEST(Pictures, MenuIconHasTileGlyphAndTitle) {
    const Color tile{0.2f, 0.5f, 0.9f, 1};
    const Texture icon = menuIcon(starOutline(), "Darts", tile, 256);
    ASSERT_EQ(icon.width(), 256);
    EXPECT_EQ(icon.getPixel(1, 254).a, 0);   // transparent margin outside the rounded corner
    const Color32 glyph = icon.getPixel(128, 150);
    EXPECT_EQ(glyph, (Color32{255, 255, 255, 255}));
    // The tile is lighter at the top than at the bottom and keeps its hue.
    const Color32 top = icon.getPixel(30, 225), bottom = icon.getPixel(30, 30);
    EXPECT_EQ(top.a, 255);
    EXPECT_EQ(bottom.a, 255);
    EXPECT_GT(top.r + top.g + top.b, bottom.r + bottom.g + bottom.b);
    EXPECT_GT(bottom.b, bottom.r);
    // The title puts white ink along the bottom band.
    int white = 0;
    // The band is 216 by 40 pixels, of which thin lettering fills only a part, so the count asks
    // for 200 and not for a share of the area.
    for (int y = 20; y < 60; ++y)
        for (int x = 20; x < 236; ++x) {
            const Color32 p = icon.getPixel(x, y);
            white += (p.r > 240 && p.g > 240 && p.b > 240) ? 1 : 0;
        }
    EXPECT_GT(white, 200);
    // Without a title there is no white there; a picture glyph works as well.
    const Texture bare = menuIcon(circlePicture(64, Color::white()), "", tile, 128);
    EXPECT_EQ(bare.getPixel(64, 64), (Color32{255, 255, 255, 255}));
    // Height 14 of 128 matches height 28 of 256, inside the title band above. A red value under
    // 200 rules out white there.
    EXPECT_LT(bare.getPixel(64, 14).r, 200);
}

}  // namespace
}  // namespace tb
