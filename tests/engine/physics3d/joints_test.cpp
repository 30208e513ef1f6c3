// Spring, hinge and fixed joints.
#include "physics3d_fixture.h"

namespace tb::test {
namespace {

TEST_F(PhysicsTest, SpringPullsOnlyOutsideItsRange) {
    // It starts 3 from the anchor with a maxDistance of 1, so the spring is stretched by 2.
    Rigidbody& pulled = floatingBox("Pulled", {3, 0, 0});
    // Drag takes the swing out of the motion, so the body has settled after 250 steps, which is 5
    // s.
    pulled.drag = 2.0f;
    SpringJoint& spring = pulled.object().add<SpringJoint>();
    spring.autoConfigureConnectedAnchor = false;
    spring.connectedAnchor = {0, 0, 0};  // a world point: no connected body
    spring.maxDistance = 1.0f;
    spring.spring = 20.0f;
    spring.damper = 1.0f;

    // At 0.5 from its anchor this body is inside the range of 1, so its spring must give exactly
    // no force. The height of 10 keeps it away from the other body.
    Rigidbody& resting = floatingBox("Resting", {0.5f, 10, 0});
    SpringJoint& slack = resting.object().add<SpringJoint>();
    slack.autoConfigureConnectedAnchor = false;
    slack.connectedAnchor = {0, 10, 0};
    slack.maxDistance = 1.0f;

    step();
    EXPECT_NEAR(spring.currentForce(), 20.0f * 2.0f, 0.5f);
    step(250);
    const float d = length(pulled.transform().position());
    // The spring lets go at distance 1, so the body ends near there. One that kept pulling inside
    // the range would bring it towards 0 and fail the lower bound.
    EXPECT_LT(d, 1.05f);
    EXPECT_GT(d, 0.5f);
    expectNear(resting.velocity(), {}, 1e-6f);
    EXPECT_EQ(slack.currentForce(), 0.0f);
}

TEST_F(PhysicsTest, SpringOnAKinematicDraggerPullsTheConnectedBody) {
    SceneObject& dragger = object("Dragger", {0, 0, 0});
    dragger.add<Rigidbody>().isKinematic = true;
    Rigidbody& held = floatingBox("Held", {2, 0, 0});
    // The joint sits on the kinematic side, which no force can move, so the whole pull shows on
    // the connected body.
    SpringJoint& spring = dragger.add<SpringJoint>();
    spring.connectedBody = &held;
    spring.autoConfigureConnectedAnchor = false;
    spring.spring = 50.0f;
    spring.damper = 5.0f;
    step(100);
    EXPECT_LT(length(held.transform().position()), 0.3f);
    // A tolerance of 0 demands that the dragger has not moved at all.
    expectNear(dragger.transform().position(), {}, 0.0f);

    // The dragger follows a finger; the body follows the dragger.
    dragger.transform().setPosition({0, 5, 0});
    step(150);
    EXPECT_NEAR(held.transform().position().y, 5.0f, 0.3f);

    // Releasing the spring leaves the body alone.
    spring.connectedBody = nullptr;
    // Without a connected body the joint would tie the dragger to a world point, so it is switched
    // off as well.
    spring.setEnabled(false);
    // Gravity is off for this body, so from zero velocity any movement would have to come from a
    // leftover spring force.
    held.setVelocity({});
    step(10);
    expectNear(held.velocity(), {}, 1e-6f);
}

TEST_F(PhysicsTest, SpringBreaksAboveBreakForce) {
    Rigidbody& pulled = floatingBox("Pulled", {5, 0, 0});
    SpringJoint& spring = pulled.object().add<SpringJoint>();
    spring.autoConfigureConnectedAnchor = false;
    spring.spring = 100.0f;
    // At a stiffness of 100, a stretch beyond 0.1 already exceeds this limit. The joint must then
    // remove itself without first giving the body a push.
    spring.breakForce = 10.0f;
    step(2);
    EXPECT_EQ(pulled.object().get<SpringJoint>(), nullptr);
    expectNear(pulled.velocity(), {}, 1e-6f);
}

TEST_F(PhysicsTest, HingeMotorSpinsAndLimitsHold) {
    Rigidbody& wheel = floatingBox("Wheel", {0, 0, 0});
    HingeJoint& hinge = wheel.object().add<HingeJoint>();
    hinge.axis = {0, 1, 0};
    hinge.useMotor = true;
    hinge.motor = {90.0f, 100.0f};
    step(50);
    // The motor speed is in degrees per second and angularVelocity in radians: 90 degrees is pi /
    // 2, about 1.57. The sign is left open.
    EXPECT_NEAR(std::fabs(wheel.angularVelocity().y), 3.14159265f / 2, 0.05f);
    EXPECT_NEAR(std::fabs(hinge.velocity()), 90.0f, 3.0f);
    expectNear(wheel.transform().position(), {}, 1e-3f);

    // A pendulum hanging from its top, held within 30 degrees either way.
    Rigidbody& bob = ball("Bob", {0, 10, 0});
    HingeJoint& pivot = bob.object().add<HingeJoint>();
    pivot.anchor = {0, 2, 0};
    pivot.axis = {0, 0, 1};
    pivot.useLimits = true;
    pivot.limits = {-30.0f, 30.0f};
    step();
    // On an arm of 2, a speed of 5 would carry the bob to roughly 69 degrees, so it surely runs
    // into the 30 degree limit.
    bob.setVelocity({5, 0, 0});
    float widest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        step();
        widest = std::max(widest, std::fabs(pivot.angle()));
    }
    // The lower bound proves that the bob swung at all; the upper one allows a slight overshoot of
    // the limit.
    EXPECT_GT(widest, 20.0f);
    EXPECT_LT(widest, 33.0f);
    // The anchor point stays where it was.
    expectNear(bob.transform().transformPoint({0, 2, 0}), {0, 12, 0}, 0.05f);
}

TEST_F(PhysicsTest, FixedJointHoldsTwoBodiesTogether) {
    Rigidbody& a = ball("A", {0, 10, 0});
    Rigidbody& b = ball("B", {2, 10, 0});
    // Only A feels gravity, so it drags B down and the pair turns as it falls. That is why the
    // distance is checked and not the positions.
    b.useGravity = false;
    FixedJoint& joint = a.object().add<FixedJoint>();
    joint.connectedBody = &b;
    step(30);
    EXPECT_LT(a.transform().position().y, 9.0f);
    EXPECT_NEAR(distance(a.transform().position(), b.transform().position()), 2.0f, 0.02f);

    // Removing the connected body lets go.
    b.object().setActive(false);
    // A must go on falling; a joint that pinned it to the world instead would hold its speed near
    // zero.
    step(5);
    EXPECT_LT(a.velocity().y, -1.0f);
}

}  // namespace
}  // namespace tb::test
