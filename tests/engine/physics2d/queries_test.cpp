// Point, circle and collider overlaps, ray casts and 3D ray intersections.
#include "tests/engine/physics2d/physics2d_test_support.h"

namespace tb::test {
namespace {

// Tests the 2D scene queries against small layouts of 2 x 2 boxes. The box helper hands back each
// collider by reference, so a test compares results by address, or by object name where it kept no
// reference. Depth is the z of the object: it ranks overlapping colliders and sets the plane in
// which a 3D ray meets each one. No test steps physics, so every query has to see colliders,
// layers and disabled states as they stand at the call.
class QueriesTest : public Physics2DTest {
protected:
    Collider2D& box(const std::string& name, Vec3 at, int layer = 0, bool trigger = false) {
        SceneObject& o = scene.createObject(name);
        o.transform().setPosition(at);
        o.setLayer(layer);
        BoxCollider2D& b = o.add<BoxCollider2D>(Vec2{2, 2});
        b.isTrigger = trigger;
        return b;
    }
};

TEST_F(QueriesTest, OverlapPointOrdersByDepthThenLatestAndHonoursMasks) {
    Collider2D& back = box("Back", {0, 0, 5});
    Collider2D& front = box("Front", {0.5f, 0, 1});
    Collider2D& sameDepthLater = box("Later", {-0.5f, 0, 1});
    Collider2D& ignored = box("Ignored", {0, 0, 0}, layers::kIgnoreRaycast);
    Collider2D& trigger = box("Trigger", {0, 0, 2}, 8, true);

    EXPECT_EQ(Physics2D::overlapPoint(scene, {0, 0}), &sameDepthLater);
    // Smaller z comes first, and at equal z the later created collider wins, so Later precedes
    // Front at z = 1. Ignored lies nearer still but the default mask leaves its layer out.
    EXPECT_EQ(Physics2D::overlapPointAll(scene, {0, 0}),
              (std::vector<Collider2D*>{&sameDepthLater, &front, &trigger, &back}));
    EXPECT_EQ(Physics2D::overlapPoint(scene, {0, 0}, Physics2D::kAllLayers), &ignored);
    EXPECT_EQ(Physics2D::overlapPoint(scene, {0, 0}, 1u << 8), &trigger);
    EXPECT_EQ(Physics2D::overlapPoint(scene, {0, 0}, 1u << 9), nullptr);
    // Only Front reaches x = 1.2: it spans -0.5 to 1.5, while Back ends at 1 and Later at 0.5.
    EXPECT_EQ(Physics2D::overlapPoint(scene, {1.2f, 0}), &front);
    EXPECT_EQ(Physics2D::overlapPoint(scene, {5, 5}), nullptr);

    physics2d(scene).queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::overlapPoint(scene, {0, 0}, 1u << 8), nullptr);
    physics2d(scene).queriesHitTriggers = true;

    sameDepthLater.setEnabled(false);
    EXPECT_EQ(Physics2D::overlapPoint(scene, {0, 0}), &front);
    // The circle reaches left to x = 1.4, inside Front's edge at 1.5 but clear of the edges of
    // Back and Trigger at 1.
    EXPECT_EQ(Physics2D::overlapCircleAll(scene, {2.0f, 0}, 0.6f), (std::vector<Collider2D*>{&front}));
    EXPECT_EQ(Physics2D::overlapCircle(scene, {0.5f, 2.2f}, 1.5f), &front);
    // The collider asked about is not in its own result, and neither are the disabled Later and
    // the ignored layer.
    EXPECT_EQ(Physics2D::overlapCollider(front), (std::vector<Collider2D*>{&trigger, &back}));
}

TEST_F(QueriesTest, RaycastReportsTheNearestHitWithItsGeometry) {
    Collider2D& near = box("Near", {4, 0, 0});
    box("Far", {8, 0, 0});
    box("Hidden", {2, 0, 0}, layers::kIgnoreRaycast);
    Rigidbody2D& rb = near.object().add<Rigidbody2D>();
    rb.bodyType = RigidbodyType2D::Kinematic;

    // The direction is normalised: with length 2 the distance to the face at x = 3 is still 4.
    RaycastHit2D hit = Physics2D::raycast(scene, {-1, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.get(), &near);
    EXPECT_EQ(hit.rigidbody.get(), &rb);
    EXPECT_NEAR(hit.point.x, 3.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.fraction, 0.0f, 0.0f);  // unlimited

    // The fraction is distance over the given limit, 4 / 8. A limit of 3.9 stops just short of the
    // face.
    hit = Physics2D::raycast(scene, {-1, 0}, {1, 0}, 8.0f);
    EXPECT_NEAR(hit.fraction, 0.5f, 1e-4f);
    EXPECT_FALSE(Physics2D::raycast(scene, {-1, 0}, {1, 0}, 3.9f));
    EXPECT_FALSE(Physics2D::raycast(scene, {-1, 0}, {0, 1}));
    // The mask selects only Hidden's layer, so the ray passes through Far and Near on its way
    // left.
    EXPECT_EQ(Physics2D::raycast(scene, {20, 0}, {-1, 0}, 100, 1u << layers::kIgnoreRaycast).collider->object().name(),
              "Hidden");

    // From inside: a hit at the origin; a zero direction only tests the point.
    hit = Physics2D::raycast(scene, {8.5f, 0.5f}, {1, 0});
    EXPECT_EQ(hit.collider->object().name(), "Far");
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, (Vec2{8.5f, 0.5f}));
    EXPECT_TRUE(Physics2D::raycast(scene, {4, 0.5f}, {0, 0}));
    EXPECT_FALSE(Physics2D::raycast(scene, {6, 0}, {0, 0}));
}

TEST_F(QueriesTest, GetRayIntersectionMeetsEachColliderInItsOwnPlane) {
    box("Deep", {0, 0, 10});
    Collider2D& shallow = box("Shallow", {3, 0, 2});
    // From (0, 0, -10) towards (3, 0, 2): at z = 2 the ray is at x = 3.
    const Ray ray({0, 0, -10}, Vec3{3, 0, 12});
    RaycastHit2D hit = Physics2D::getRayIntersection(scene, ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.get(), &shallow);
    EXPECT_NEAR(hit.point.x, 3.0f, 1e-4f);
    // Distance runs along the 3D ray, sqrt(9 + 144) or about 12.37, not along z alone.
    EXPECT_NEAR(hit.distance, length(Vec3{3, 0, 12}), 1e-3f);
    // Straight ahead it passes beside Shallow and meets Deep at z = 10.
    hit = Physics2D::getRayIntersection(scene, Ray({0, 0, -10}, {0, 0, 1}));
    EXPECT_EQ(hit.collider->object().name(), "Deep");
    // Deep is 20 units from the origin, beyond the limit of 15.
    EXPECT_FALSE(Physics2D::getRayIntersection(scene, Ray({0, 0, -10}, {0, 0, 1}), 15.0f));
    EXPECT_FALSE(Physics2D::getRayIntersection(scene, Ray({0, 0, -10}, {1, 0, 0})));  // parallel to the planes
}

}  // namespace
}  // namespace tb::test
