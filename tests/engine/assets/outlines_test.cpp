/*
 * Checks the 2D outlines that shapes are built from, and the triangulation that fills them. Every
 * named outline goes through the same checks: size, centring, winding, no self-crossing, and a
 * triangulation whose area adds up to the outline's own. Further tests probe single points inside
 * and outside chosen shapes, then feed reversed, tiny and degenerate input.
 */
#include "engine/assets/outlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tb {
namespace {

// Segments cross when the ends of each lie strictly on opposite sides of the other. For
// (0,0)-(2,2) and (0,2)-(2,0) the pairs are 4, -4 and -4, 4, so they cross. Touching or collinear
// segments give a zero and do not count.
bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = cross(b - a, c - a), d2 = cross(b - a, d - a), d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Compares each pair of edges that share no corner. Starting j at i + 2 skips the next edge, which
// meets edge i at a common point.
bool simple(const Outline& o) {
    const std::size_t n = o.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;   // neighbours through the closing edge
            if (segmentsCross(o[i], o[(i + 1) % n], o[j], o[(j + 1) % n])) return false;
        }
    return true;
}

TEST(Outlines, EveryNamedOutlineIsASimpleCounterClockwiseUnitShape) {
    ASSERT_GE(outlineNames().size(), 26u);
    for (std::string_view name : outlineNames()) {
        SCOPED_TRACE(std::string(name));
        const Outline o = outlineByName(name);
        ASSERT_GE(o.size(), 3u);
        EXPECT_GT(signedArea(o), 0.1f);
        Vec2 lo = o[0], hi = o[0];
        for (Vec2 p : o) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        // The longer side of the bounds is 1 and the shorter may be less, so proportions are kept.
        // The two sums below are zero when the bounds are centred on the origin.
        EXPECT_NEAR(std::max(hi.x - lo.x, hi.y - lo.y), 1.0f, 1e-4f);
        EXPECT_NEAR(lo.x + hi.x, 0.0f, 1e-4f);
        EXPECT_NEAR(lo.y + hi.y, 0.0f, 1e-4f);
        EXPECT_TRUE(simple(o));
        // The triangulation covers exactly the outline's area, all counter-clockwise.
        const std::vector<int> tris = triangulate(o);
        // A simple polygon of n points splits into n - 2 triangles, so a square gives 6 indices.
        // The exact count also keeps the loop below from reading past the end.
        ASSERT_EQ(tris.size(), (o.size() - 2) * 3);
        float area = 0.0f;
        for (std::size_t t = 0; t < tris.size(); t += 3) {
            const Vec2 tri[] = {o[static_cast<std::size_t>(tris[t])], o[static_cast<std::size_t>(tris[t + 1])],
                                o[static_cast<std::size_t>(tris[t + 2])]};
            const float a = signedArea(tri);
            // Zero is allowed, as a triangle over collinear points has no area.
            EXPECT_GE(a, 0.0f);
            area += a;
        }
        EXPECT_NEAR(area, signedArea(o), 1e-3f);
    }
    // An unknown name yields an empty outline rather than an error.
    EXPECT_TRUE(outlineByName("no such shape").empty());
}

TEST(Outlines, ShapesHaveTheirFeatures) {
    // Holes and notches that a careless outline would fill.
    EXPECT_FALSE(polygonContains(outlineByName("hairband"), {0, -0.2f}));    // inside the band's arc
    EXPECT_TRUE(polygonContains(outlineByName("hairband"), {0, 0.28f}));
    EXPECT_FALSE(polygonContains(outlineByName("moon"), {0.25f, 0.1f}));     // the bite
    EXPECT_TRUE(polygonContains(outlineByName("moon"), {-0.35f, 0.0f}));
    EXPECT_FALSE(polygonContains(heartOutline(), {0, 0.45f}));               // between the lobes
    EXPECT_TRUE(polygonContains(heartOutline(), {0, 0}));
    // Each of the six points adds an outer tip and an inner corner.
    EXPECT_EQ(starOutline(6).size(), 12u);
    EXPECT_EQ(hexagonOutline().size(), 6u);
    EXPECT_EQ(octagonOutline().size(), 8u);
    EXPECT_EQ(squareOutline().size(), 4u);
}

TEST(Outlines, TriangulateHandlesEitherWindingAndTinyInput) {
    Outline square = squareOutline();
    std::reverse(square.begin(), square.end());
    const std::vector<int> tris = triangulate(square);
    ASSERT_EQ(tris.size(), 6u);
    for (std::size_t t = 0; t < tris.size(); t += 3) {
        const Vec2 tri[] = {square[static_cast<std::size_t>(tris[t])], square[static_cast<std::size_t>(tris[t + 1])],
                            square[static_cast<std::size_t>(tris[t + 2])]};
        // The indices refer to the reversed list, so a positive area shows that the triangulation
        // itself turned the corners around.
        EXPECT_GT(signedArea(tri), 0.0f);
    }
    EXPECT_TRUE(triangulate(Outline{{0, 0}, {1, 0}}).empty());
    // Collinear points are dropped from a normalized outline; a flat one gives nothing.
    EXPECT_EQ(normalizedOutline(Outline{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}).size(), 4u);
    // Coinciding points have no size to scale to 1.
    EXPECT_TRUE(normalizedOutline(Outline{{0, 0}, {0, 0}, {0, 0}}).empty());
}

}  // namespace
}  // namespace tb
