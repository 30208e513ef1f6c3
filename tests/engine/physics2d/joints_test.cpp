// Joints: springs settle at their distance, the target joint drags a body,
// hinges pin, welds hold, and joints survive their bodies going away.
#include "tests/engine/physics2d/physics2d_test_support.h"

namespace tb::test {
namespace {

using JointsTest = Physics2DTest;

TEST_F(JointsTest, SpringSettlesAtItsDistanceFromAWorldAnchorOrABody) {
    struct Case {
        const char* name;
        bool toBody;
        bool autoDistance;
        float expected;
    };
    const Case cases[] = {
        {"world anchor, set distance", false, false, 2.0f},
        {"kinematic body, set distance", true, false, 2.0f},
        {"kinematic body, distance as built", true, true, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& anchor = object("Anchor", {0, 0});
        Rigidbody2D& hook = anchor.add<Rigidbody2D>();
        hook.bodyType = RigidbodyType2D::Kinematic;
        Rigidbody2D& weight = boxBody("Weight", {0, -3}, {0.5f, 0.5f});
        SpringJoint2D& spring = weight.object().add<SpringJoint2D>();
        if (c.toBody) spring.connectedBody = &hook;
        spring.autoConfigureDistance = c.autoDistance;
        spring.distance = 2.0f;
        spring.frequency = 3.0f;
        spring.dampingRatio = 1.0f;
        step(250);
        // Gravity stretches a soft spring a little past its rest length.
        const float stretch = 9.81f / std::pow(2.0f * kPi * 3.0f, 2.0f);
        EXPECT_NEAR(length(weight.position()), c.expected + stretch, 0.02f);
        EXPECT_NEAR(weight.velocity().y, 0.0f, 0.01f);
        EXPECT_NEAR(spring.distance, c.expected, 1e-4f);
        scene.destroy(anchor);
        scene.destroy(weight.object());
        step();
    }
}

// A kinematic body on a spring to the world (an idle drag handle) is moved
// only by its own code; the joint comes alive once a dynamic body joins.
TEST_F(JointsTest, ASpringBetweenBodiesPhysicsNeverMovesIsInertUntilOneIsDynamic) {
    SceneObject& handle = object("Handle", {1, 2});
    Rigidbody2D& kinematic = handle.add<Rigidbody2D>();
    kinematic.bodyType = RigidbodyType2D::Kinematic;
    SpringJoint2D& spring = handle.add<SpringJoint2D>();
    spring.frequency = 2.0f;
    step(30);
    EXPECT_TRUE(isFinite(kinematic.position()));
    EXPECT_NEAR(kinematic.position().x, 1.0f, 1e-5f);

    Rigidbody2D& weight = boxBody("Weight", {1, -1}, {0.5f, 0.5f});
    spring.connectedBody = &weight;
    spring.autoConfigureDistance = false;
    spring.distance = 1.0f;
    spring.dampingRatio = 1.0f;
    step(200);
    EXPECT_TRUE(isFinite(kinematic.position()));
    EXPECT_NEAR(weight.position().y, 1.0f, 0.2f);  // hangs about a metre under the handle
}

TEST_F(JointsTest, TargetJointPullsItsAnchorToAMovingTarget) {
    scene.environment().gravity2d = {};
    Rigidbody2D& body = boxBody("Body", {0, 0});
    TargetJoint2D& drag = body.object().add<TargetJoint2D>();
    drag.anchor = {0.5f, 0};
    step();
    EXPECT_EQ(drag.target, (Vec2{0.5f, 0}));  // starts where the anchor is
    drag.target = {4, 2};
    step(100);
    EXPECT_NEAR(body.transform().transformPoint({0.5f, 0, 0}).x, 4.0f, 0.02f);
    EXPECT_NEAR(body.transform().transformPoint({0.5f, 0, 0}).y, 2.0f, 0.02f);

    drag.maxForce = 0.1f;  // too weak to pull a 1 kg body far in a second
    drag.target = {-4, 2};
    step(50);
    EXPECT_GT(body.position().x, 1.0f);
}

TEST_F(JointsTest, HingePinsWithLimitsAndFixedJointWelds) {
    Rigidbody2D& door = boxBody("Door", {1, 0}, {2, 0.2f});
    HingeJoint2D& hinge = door.object().add<HingeJoint2D>();
    hinge.anchor = {-1, 0};  // the left end, pinned to the world
    hinge.useLimits = true;
    hinge.lowerAngle = -45;
    hinge.upperAngle = 0;
    Rigidbody2D& handle = boxBody("Handle", {1.8f, 0.3f}, {0.2f, 0.4f});
    handle.object().add<FixedJoint2D>().connectedBody = &door;
    step(100);
    EXPECT_NEAR(hinge.connectedAnchor.x, 0.0f, 1e-4f);
    EXPECT_NEAR(door.transform().transformPoint({-1, 0, 0}).x, 0.0f, 0.01f);
    EXPECT_NEAR(hinge.jointAngle(), -45.0f, 1.0f);
    EXPECT_NEAR(door.rotation(), -45.0f, 1.0f);
    EXPECT_NEAR(handle.rotation(), door.rotation(), 1.0f);
    const Vec3 onDoor = door.transform().inverseTransformPoint(handle.transform().position());
    EXPECT_NEAR(onDoor.x, 0.8f, 0.02f);
    EXPECT_NEAR(onDoor.y, 0.3f, 0.02f);
}

TEST_F(JointsTest, DestroyedConnectedBodyLeavesTheJointHoldingTheWorld) {
    SceneObject& anchor = object("Anchor", {0, 0});
    anchor.add<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
    Rigidbody2D& weight = boxBody("Weight", {0, -1}, {0.5f, 0.5f});
    SpringJoint2D& spring = weight.object().add<SpringJoint2D>();
    spring.connectedBody = anchor.get<Rigidbody2D>();
    step(5);
    scene.destroy(anchor);
    step(5);
    EXPECT_EQ(spring.connectedBody.get(), nullptr);
    weight.object().get<Rigidbody2D>()->setEnabled(false);  // a joint without a body does nothing
    step(5);
    weight.object().get<Rigidbody2D>()->setEnabled(true);
    step(5);
    EXPECT_TRUE(std::isfinite(weight.position().y));
}

}  // namespace
}  // namespace tb::test
