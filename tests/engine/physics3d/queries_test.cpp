// Ray casts and overlap queries: nearest hits, ranges, layer masks, triggers.
#include "physics3d_fixture.h"

namespace tb::test {
namespace {

// The helper hands back colliders in box order, so a test can name the box it expects by index.
// Cases that need something other than solid boxes in a line change the returned colliders
// afterwards.
class Queries : public PhysicsTest {
protected:
    // Boxes along +Z at z = 2, 4, 6, 8 with the layers given.
    std::vector<BoxCollider*> row(std::vector<int> layerOf, int triggerAt = -1) {
        std::vector<BoxCollider*> out;
        for (std::size_t i = 0; i < layerOf.size(); ++i) {
            // Boxes are one unit on a side, so box i spans 0.5 either side of its centre: box 0
            // has its near face at z = 1.5, box 1 at 3.5. A triggerAt of -1 equals no index and
            // leaves the whole row solid.
            SceneObject& o = staticBox("Box" + std::to_string(i), {0, 0, 2.0f * static_cast<float>(i + 1)}, {1, 1, 1},
                                       static_cast<int>(i) == triggerAt);
            o.setLayer(layerOf[i]);
            out.push_back(o.get<BoxCollider>());
        }
        return out;
    }
};

// One ray from the origin along +Z against a row. `layers` holds one entry per box, so its length
// also sets how many boxes are built.
struct RayCase {
    const char* name;
    std::vector<int> layers;
    int triggerAt;
    float maxDistance;
    unsigned mask;
    int expected;  // index of the box hit, -1 for none
};

class RayCases : public Queries, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayCases, HitTheNearestAllowedCollider) {
    const RayCase& c = GetParam();
    std::vector<BoxCollider*> boxes = row(c.layers, c.triggerAt);
    RaycastHit hit;
    const bool got = Physics::raycast(scene, Ray({0, 0, 0}, {0, 0, 1}), hit, c.maxDistance, c.mask);
    // An assertion, not an expectation: on a wrong answer the test ends here, before `hit` is read
    // or a -1 is used as an index.
    ASSERT_EQ(got, c.expected >= 0);
    if (!got) return;
    EXPECT_EQ(hit.collider, boxes[static_cast<std::size_t>(c.expected)]);
    // The ray starts at the origin with a unit direction, so the distance equals the z of the near
    // face. For box 1 that is 2 * 2 - 0.5 = 3.5.
    const float face = 2.0f * static_cast<float>(c.expected + 1) - 0.5f;
    EXPECT_NEAR(hit.distance, face, 1e-3f);
    expectNear(hit.point, {0, 0, face}, 1e-3f);
    expectNear(hit.normal, {0, 0, -1}, 1e-3f);
}

// Layer 2 is left out of the default mask but is part of kAllLayers, which the second and third
// cases tell apart. The limits 1.4 and 1.6 lie on either side of the first face at 1.5. The names
// become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Physics3D, RayCases,
    ::testing::Values(RayCase{"Nearest", {0, 0}, -1, Physics::kInfinity, Physics::kDefaultRaycastLayers, 0},
                      RayCase{"IgnoreRaycastLayerSkipped", {2, 0}, -1, Physics::kInfinity, Physics::kDefaultRaycastLayers, 1},
                      RayCase{"IgnoreRaycastLayerHitWithAllLayers", {2, 0}, -1, Physics::kInfinity, Physics::kAllLayers, 0},
                      RayCase{"MaskedLayerSkipped", {8, 9}, -1, Physics::kInfinity, 1u << 9, 1},
                      RayCase{"NothingOnTheMask", {8, 9}, -1, Physics::kInfinity, 1u << 3, -1},
                      RayCase{"TriggersHitByDefault", {0, 0}, 0, Physics::kInfinity, Physics::kDefaultRaycastLayers, 0},
                      RayCase{"ShortOfTheFirstFace", {0, 0}, -1, 1.4f, Physics::kDefaultRaycastLayers, -1},
                      RayCase{"JustReachingTheFirstFace", {0, 0}, -1, 1.6f, Physics::kDefaultRaycastLayers, 0},
                      RayCase{"ZeroDistance", {0, 0}, -1, 0.0f, Physics::kDefaultRaycastLayers, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// With no mask given, the box on layer 2 is skipped. The near faces of the others are at 1.5 (box
// 0), 2.5 (box 3 after its move) and 5.5 (box 2), so the result must follow distance and not
// creation order.
TEST_F(Queries, RaycastAllIsSortedAndOneHitPerCollider) {
    std::vector<BoxCollider*> boxes = row({0, 2, 0, 0});
    boxes[3]->transform().setPosition({0, 0, 3});  // now between the first two
    object("Anchor", {0, 50, 0}).add<Rigidbody>().isKinematic = true;  // a body with no shape
    std::vector<RaycastHit> hits = Physics::raycastAll(scene, Ray({0, 0, -100}, {0, 0, 1}), 200.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, boxes[0]);
    EXPECT_EQ(hits[1].collider, boxes[3]);
    EXPECT_EQ(hits[2].collider, boxes[2]);
    EXPECT_LT(hits[0].distance, hits[1].distance);
    // From z = -100 to the face at 1.5 is 101.5.
    EXPECT_NEAR(hits[0].distance, 101.5f, 1e-2f);  // far rays keep their precision
}

TEST_F(Queries, RaysMissDisabledAndRemovedColliders) {
    std::vector<BoxCollider*> boxes = row({0, 0, 0});
    // Two ways to take a collider out without destroying it: switching off the component, and
    // deactivating its whole object. The ray has to pass both and reach the third box.
    boxes[0]->setEnabled(false);
    boxes[1]->object().setActive(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(scene, Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, boxes[2]);
    scene.destroy(boxes[2]->object());
    // Destruction is completed by a frame, so one of zero length is run before the ray is cast
    // again.
    scene.frame(0.0f);
    EXPECT_FALSE(Physics::raycast(scene, Ray({0, 0, 0}, {0, 0, 1}), hit));
}

TEST_F(Queries, OverlapSphereAndBoxFindTouchingColliders) {
    std::vector<BoxCollider*> boxes = row({0, 0, 7, 0});  // z = 2, 4, 6, 8
    Rigidbody& body = ball("Ball", {3, 0, 4}, 0.5f);
    step();

    // The sphere covers z = 1.4 to 6.6, which touches boxes 0 to 2; box 3 starts at 7.5. The
    // ball's nearest point is 2.5 away along X, just within 2.6. The comparison includes the order
    // of the results.
    std::vector<Collider*> found = Physics::overlapSphere(scene, {0, 0, 4}, 2.6f);
    EXPECT_EQ(found, (std::vector<Collider*>{boxes[0], boxes[1], boxes[2], body.object().get<SphereCollider>()}));
    found = Physics::overlapSphere(scene, {0, 0, 4}, 2.6f, ~(1u << 7));
    EXPECT_EQ(found, (std::vector<Collider*>{boxes[0], boxes[1], body.object().get<SphereCollider>()}));
    EXPECT_TRUE(Physics::overlapSphere(scene, {0, 10, 0}, 1.0f).empty());

    // The size is given as half extents: 0.6 around z = 8 covers 7.4 to 8.6.
    found = Physics::overlapBox(scene, {0, 0, 8}, {0.6f, 0.6f, 0.6f});
    EXPECT_EQ(found, (std::vector<Collider*>{boxes[3]}));
    // Turned 45 degrees, the box's corner reaches the neighbour at z = 6.
    found = Physics::overlapBox(scene, {0, 0, 7.2f}, {0.6f, 0.6f, 0.6f});
    EXPECT_EQ(found, (std::vector<Collider*>{boxes[3]}));
    // Unturned, the box ends at 7.2 - 0.6 = 6.6, short of the neighbour's face at 6.5. Turned, its
    // corner reaches 0.6 * 1.414 = 0.85 and so z = 6.35.
    found = Physics::overlapBox(scene, {0, 0, 7.2f}, {0.6f, 0.6f, 0.6f}, fromEuler(0, 45, 0));
    EXPECT_EQ(found, (std::vector<Collider*>{boxes[2], boxes[3]}));
}

TEST_F(Queries, QueriesOnAnEmptySceneFindNothing) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::raycast(scene, Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_TRUE(Physics::raycastAll(scene, Ray({0, 0, 0}, {0, 0, 1})).empty());
    EXPECT_TRUE(Physics::overlapSphere(scene, {}, 1.0f).empty());
    physics3d(scene);
    // The last ray has a zero direction as well, which must count as a miss.
    EXPECT_FALSE(Physics::raycast(scene, Ray({0, 0, 0}, {0, 0, 0}), hit));
}

}  // namespace
}  // namespace tb::test
