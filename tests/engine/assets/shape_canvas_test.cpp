// Shapes painted by coverage: exact partial pixels, holes, merging solids,
// clipping at the edges, the frame, layers and the texture handed out.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/shape_canvas.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

float alphaSum(const ShapeCanvas& c) {
    float sum = 0.0f;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) sum += c.pixel(x, y).a;
    return sum;
}

TEST(ShapeCanvas, CoverageIsTheAreaOfEachPixelInside) {
    struct Case {
        const char* what;
        Rect rect;
        int x, y;
        float alpha;
    };
    // A rectangle from x 1.25 to 3.75 and y 1 to 4 (and one hanging off the left edge).
    const Case cases[] = {
        {"left edge pixel", {1.25f, 1, 2.5f, 3}, 1, 2, 0.75f},
        {"inside", {1.25f, 1, 2.5f, 3}, 2, 2, 1.0f},
        {"right edge pixel", {1.25f, 1, 2.5f, 3}, 3, 2, 0.75f},
        {"outside", {1.25f, 1, 2.5f, 3}, 4, 2, 0.0f},
        {"below", {1.25f, 1, 2.5f, 3}, 2, 0, 0.0f},
        {"past the left edge", {-10, 0, 12.5f, 8}, 0, 3, 1.0f},
        {"past the left edge, its right side", {-10, 0, 12.5f, 8}, 2, 3, 0.5f},
        {"past the top", {0, 6.5f, 8, 20}, 3, 6, 0.5f},
        {"past the top, inside", {0, 6.5f, 8, 20}, 3, 7, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShapeCanvas canvas(8, 8);
        canvas.fill(ShapePath().rect(c.rect), Color::white());
        EXPECT_NEAR(canvas.pixel(c.x, c.y).a, c.alpha, 0.002f);
    }
    // A slanted edge: a triangle's painted area is its area.
    ShapeCanvas canvas(40, 40);
    canvas.fill(ShapePath().polygon({{3.3f, 2.1f}, {37.2f, 9.7f}, {12.4f, 35.9f}}), Color::white());
    const float area = 0.5f * std::fabs((37.2f - 3.3f) * (35.9f - 2.1f) - (12.4f - 3.3f) * (9.7f - 2.1f));
    EXPECT_NEAR(alphaSum(canvas), area, area * 0.002f);
}

TEST(ShapeCanvas, HolesCutAndOverlappingSolidsMerge) {
    ShapeCanvas canvas(64, 64);
    // Both contours given clockwise: the second is still a hole.
    std::vector<Vec2> outer{{4, 60}, {60, 60}, {60, 4}, {4, 4}}, inner{{20, 44}, {44, 44}, {44, 20}, {20, 20}};
    canvas.fill(ShapePath().polygon(outer).polygon(inner, true), Color{0.2f, 0.4f, 0.6f, 1});
    EXPECT_EQ(canvas.pixel(32, 32).a, 0.0f);
    EXPECT_EQ(canvas.pixel(10, 32).a, 1.0f);
    // Two solids over one another paint once, at the colour's own alpha.
    ShapeCanvas twice(64, 64);
    twice.fill(ShapePath().circle({30, 32}, 16).circle({34, 32}, 16), Color{1, 0, 0, 0.5f});
    EXPECT_NEAR(twice.pixel(32, 32).a, 0.5f, 1e-4f);
    EXPECT_NEAR(alphaSum(twice), 0.5f * (kPi * 256.0f * 2.0f - 2 * (256.0f * std::acos(2.0f / 16.0f) - 2.0f * std::sqrt(252.0f))), 4.0f);
}

TEST(ShapeCanvas, FrameLayersAndTheTextureHandedOut) {
    ShapeCanvas canvas(200, 100);
    // The unit square lands on the area's smaller side, centred along the larger.
    canvas.setFrame({0, 0, 200, 100}, 10);
    EXPECT_EQ(canvas.toPixels({0, 0}), (Vec2{50, 0}));
    EXPECT_EQ(canvas.toPixels({10, 10}), (Vec2{150, 100}));
    canvas.fill(ShapePath().rect({0, 0, 5, 10}), Color{1, 0, 0, 1});
    EXPECT_EQ(canvas.pixel(99, 50).r, 1.0f);
    EXPECT_EQ(canvas.pixel(101, 50).a, 0.0f);

    // A layer laid down as a silhouette, then as itself, moved.
    ShapeCanvas layer(20, 20);
    layer.fill(ShapePath().rect({0, 0, 10, 20}), Color{0, 1, 0, 1});
    ShapeCanvas base(40, 40);
    base.layer(layer, {5, 5}, Color{0, 0, 0, 0.5f}, true);
    EXPECT_NEAR(base.pixel(7, 7).a, 0.5f, 1e-4f);
    EXPECT_EQ(base.pixel(7, 7).g, 0.0f);
    base.layer(layer, {5, 5}, Color::white(), false);
    EXPECT_EQ(base.pixel(7, 7), (Color{0, 1, 0, 1}));
    EXPECT_EQ(base.pixel(16, 7).a, 0.0f);

    // Behind: a shadow does not touch what is already opaque.
    base.softRoundedRect({0, 0, 40, 40}, 4, 2, Color{0, 0, 0, 0.5f}, true);
    EXPECT_EQ(base.pixel(7, 7), (Color{0, 1, 0, 1}));
    EXPECT_GT(base.pixel(30, 20).a, 0.4f);

    // Straight alpha out; nothing painted reads transparent white.
    ShapeCanvas half(4, 4);
    half.fill(ShapePath().rect({0, 0, 2, 4}), Color{1, 0, 0, 0.5f});
    const Texture t = half.toTexture();
    EXPECT_EQ(t.getPixel(0, 0), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(t.getPixel(3, 0), (Color32{255, 255, 255, 0}));
    EXPECT_FALSE(t.pendingUpload().empty());
}

TEST(ShapePath, StrokesAndArcsHaveTheirWidth) {
    ShapeCanvas canvas(100, 100);
    canvas.fill(ShapePath().line({20, 50}, {80, 50}, 10), Color::white());
    // A band 60 long and 10 wide with two half-disc ends.
    EXPECT_NEAR(alphaSum(canvas), 600.0f + kPi * 25.0f, 3.0f);
    ShapeCanvas ring(100, 100);
    ring.fill(ShapePath().arc({50, 50}, 30, 0, 360, 4), Color::white());
    EXPECT_EQ(ring.pixel(50, 50).a, 0.0f);
    EXPECT_NEAR(ring.pixel(80, 50).a, 1.0f, 0.01f);
    EXPECT_NEAR(alphaSum(ring), 2.0f * kPi * 30.0f * 4.0f, 8.0f);
}

}  // namespace
}  // namespace tb
