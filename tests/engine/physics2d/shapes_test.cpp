// Collider shapes: concave polygons split into convex pieces, degenerate
// input, scale, and bounds.
#include <cmath>
#include <functional>

#include "engine/physics2d/convex_decomposition.h"
#include "tests/engine/physics2d/physics2d_test_support.h"

namespace tb::test {
namespace {

// Checks how collider outlines and sizes become physics shapes, first by calling decomposeConvex
// directly and then through colliders in a scene. Signed area is positive for counter-clockwise
// points, so adding up the pieces and comparing with the outline shows lost or doubled area as
// well as wrong winding. The scene tests change points, scale or size and query straight away, so
// a collider has to bring its shapes up to date for the query and not wait for a step. Steps come
// afterwards, to show that the result holds while the simulation runs.
float area(const std::vector<Vec2>& p) {
    float twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) twice += cross(p[i], p[(i + 1) % p.size()]);
    return twice / 2;
}

// Takes the cross product of each pair of neighbouring edges, wrapping at the end. Zero passes, so
// collinear points are allowed, and an empty list also returns true, which is why the caller
// checks the piece size itself.
bool convexCounterClockwise(const std::vector<Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i)
        if (cross(p[(i + 1) % p.size()] - p[i], p[(i + 2) % p.size()] - p[(i + 1) % p.size()]) < 0) return false;
    return true;
}

// A clockwise twelve-point star: every other point is a reflex corner.
std::vector<Vec2> star() {
    std::vector<Vec2> p;
    for (int i = 0; i < 12; ++i) {
        // The minus sign makes the order clockwise, so area(star()) is negative. The chord between
        // two outer points passes 2 * cos(30) = 1.73 from the centre, outside the 0.8 of the point
        // between them, which makes that point reflex.
        const float a = -static_cast<float>(i) * 30.0f * kDeg2Rad;
        const float r = i % 2 == 0 ? 2.0f : 0.8f;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

TEST(ConvexDecomposition, SplitsConcaveOutlinesIntoSmallConvexPiecesOfTheSameArea) {
    const std::vector<std::vector<Vec2>> outlines = {
        {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}},  // an L
        star(),
        // A convex 12-gon: too many points for one piece.
        [] {
            std::vector<Vec2> p;
            for (int i = 0; i < 12; ++i)
                p.push_back({std::cos(static_cast<float>(i) * 30.0f * kDeg2Rad), std::sin(static_cast<float>(i) * 30.0f * kDeg2Rad)});
            return p;
        }(),
    };
    for (const auto& outline : outlines) {
        const auto pieces = decomposeConvex(outline);
        ASSERT_FALSE(pieces.empty());
        float total = 0;
        for (const auto& piece : pieces) {
            // Eight points is the limit for one piece, so the 12-gon has to be cut although it is
            // already convex.
            EXPECT_LE(piece.size(), 8u);
            EXPECT_GE(piece.size(), 3u);
            EXPECT_TRUE(convexCounterClockwise(piece));
            total += area(piece);
        }
        // Pieces are counter-clockwise whatever the input order, so the clockwise star needs the
        // absolute value. The L comes to 3 * 1 + 1 * 2 = 5.
        EXPECT_NEAR(total, std::fabs(area(outline)), 1e-4f);
    }
    // The only reflex corner is (1, 1), so one cut is enough; six points left as bare triangles
    // would give four pieces.
    EXPECT_EQ(decomposeConvex(outlines[0]).size(), 2u);  // merged as far as convexity allows
}

TEST(ConvexDecomposition, RejectsOutlinesThatAreNotSimplePolygons) {
    const float nan = std::nanf("");
    const std::vector<std::vector<Vec2>> bad = {
        {},
        {{0, 0}, {1, 1}},
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}},          // on one line
        {{0, 0}, {1, 1}, {1, 0}, {0, 1}},          // a bow tie
        {{0, 0}, {1, 0}, {2, 0}, {1, 0}},          // doubles back along a line
        {{0, 0}, {1, 0}, {nan, 1}},
        {{0, 0}, {2, 0}, {2, 2}, {1, 0}, {0, 2}},  // a corner touches another edge
    };
    // Refusal is an empty result. Area alone can't decide it: the bow tie's halves cancel to 0,
    // but the outline whose corner (1, 0) lies on its bottom edge still has area 2.
    for (const auto& outline : bad) EXPECT_TRUE(decomposeConvex(outline).empty()) << outline.size() << " points";
}

using ShapesTest = Physics2DTest;

TEST_F(ShapesTest, ConcavePolygonColliderIsHollowInItsNotch) {
    PolygonCollider2D& l = object("L", {0, 0}).add<PolygonCollider2D>(
        std::vector<Vec2>{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    EXPECT_EQ(l.shapeCount(), 2);
    EXPECT_TRUE(l.overlapPoint({2.5f, 0.5f}));
    EXPECT_TRUE(l.overlapPoint({0.5f, 2.5f}));
    EXPECT_FALSE(l.overlapPoint({2, 2}));  // the notch
    const Bounds b = l.bounds();
    EXPECT_NEAR(b.min().x, 0, 1e-3f);
    EXPECT_NEAR(b.max().y, 3, 1e-3f);

    l.points = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};  // a bow tie: no shape, no crash
    EXPECT_EQ(l.shapeCount(), 0);
    // This point was inside the L, so a hit here would mean that the old shapes outlived the new
    // points.
    EXPECT_FALSE(l.overlapPoint({0.5f, 0.2f}));
    step();
}

TEST_F(ShapesTest, ScaleAppliesAndZeroSizesNeverReachTheEngine) {
    SceneObject& o = object("Box", {0, 0});
    BoxCollider2D& box = o.add<BoxCollider2D>(Vec2{1, 1});
    // The box becomes 3 wide and 2 high, since a negative scale counts by its magnitude: x reaches
    // 1.5, between the two points tested.
    o.transform().setLocalScale({3, -2, 1});
    EXPECT_TRUE(box.overlapPoint({1.4f, 0.9f}));
    EXPECT_FALSE(box.overlapPoint({1.6f, 0}));

    struct Case {
        Vec3 scale;
        Vec2 size;
        float radius;
        int boxShapes;
        int circleShapes;
    };
    const Case cases[] = {
        {{0, 1, 1}, {1, 1}, 0.5f, 0, 1},  // flat: no box, the circle follows the larger scale
        {{1, 1, 1}, {0, 0}, 0.0f, 0, 1},  // zero sizes: no box, a tiny circle
        {{0, 0, 0}, {1, 1}, -1.0f, 0, 1},
    };
    std::vector<Rigidbody2D*> bodies;
    for (const Case& c : cases) {
        SceneObject& d = object("Degenerate", {5, 5});
        d.transform().setLocalScale(c.scale);
        BoxCollider2D& b = d.add<BoxCollider2D>(c.size);
        CircleCollider2D& r = d.add<CircleCollider2D>(c.radius);
        // Two equal points make an edge of no length, which gives no shape.
        d.add<EdgeCollider2D>(std::vector<Vec2>{{0, 0}, {0, 0}});
        bodies.push_back(&d.add<Rigidbody2D>());
        EXPECT_EQ(b.shapeCount(), c.boxShapes);
        EXPECT_EQ(r.shapeCount(), c.circleShapes);
        EXPECT_EQ(d.get<EdgeCollider2D>()->shapeCount(), 0);
    }
    step(5);
    // A mass or size spoiled by the degenerate shapes would show up here as a NaN or infinite
    // position.
    for (Rigidbody2D* b : bodies) EXPECT_TRUE(std::isfinite(b->position().y));
    SceneObject& c = object("Circle", {-5, 0});
    c.transform().setLocalScale({1, 4, 1});
    c.add<CircleCollider2D>(0.5f);
    // 0.5 * 4 gives a radius of 2, which covers 1.9; the x scale would give only 0.5.
    EXPECT_NE(Physics2D::overlapPoint(scene, {-5, 1.9f}), nullptr);  // radius follows the larger scale
}

TEST_F(ShapesTest, ChangedFieldsRebuildTheShape) {
    struct Case {
        const char* name;
        std::function<Collider2D&(SceneObject&)> make;
        std::function<void(Collider2D&)> change;
    };
    const Case cases[] = {
        {"box size", [](SceneObject& o) -> Collider2D& { return o.add<BoxCollider2D>(Vec2{1, 1}); },
         [](Collider2D& c) { static_cast<BoxCollider2D&>(c).size = {2, 2}; }},
        {"circle radius", [](SceneObject& o) -> Collider2D& { return o.add<CircleCollider2D>(0.5f); },
         [](Collider2D& c) { static_cast<CircleCollider2D&>(c).radius = 1.0f; }},
        {"offset", [](SceneObject& o) -> Collider2D& { return o.add<BoxCollider2D>(Vec2{1, 1}); },
         [](Collider2D& c) { c.offset = {0.5f, 0}; }},
        {"polygon points", [](SceneObject& o) -> Collider2D& { return o.add<PolygonCollider2D>(); },
         [](Collider2D& c) { static_cast<PolygonCollider2D&>(c).points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}; }},
    };
    for (const Case& k : cases) {
        SceneObject& o = object(k.name, {0, 0});
        Collider2D& collider = k.make(o);
        o.add<Rigidbody2D>().gravityScale = 0.0f;
        step();
        EXPECT_FALSE(collider.overlapPoint({0.8f, 0})) << k.name;
        k.change(collider);
        // Asked before a step, so the query itself must see the change; the repeat below shows
        // that stepping keeps it.
        EXPECT_TRUE(collider.overlapPoint({0.8f, 0})) << k.name;
        step();
        EXPECT_TRUE(collider.overlapPoint({0.8f, 0})) << k.name;
        // Each case is built at the origin, so the old body has to be gone before the next one
        // arrives, or the two would collide.
        scene.destroy(o);
        step();
    }
}

TEST_F(ShapesTest, EdgeChainsHoldBodiesUp) {
    // A shallow V with its lowest point at the origin. A ball of radius 0.5 rests with its centre
    // near 0.51, while one that fell through would be metres down after these two seconds.
    object("Ground", {0, 0}).add<EdgeCollider2D>(std::vector<Vec2>{{-5, 1}, {0, 0}, {5, 1}});
    Rigidbody2D& ball = object("Ball", {0, 2}).add<Rigidbody2D>();
    ball.object().add<CircleCollider2D>(0.5f);
    step(100);
    EXPECT_NEAR(ball.position().x, 0.0f, 0.05f);  // rolled into the valley
    EXPECT_GT(ball.position().y, 0.4f);
}

}  // namespace
}  // namespace tb::test
