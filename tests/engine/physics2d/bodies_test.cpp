// Rigid bodies: gravity, forces and impulses, the drag convention, moving
// through the transform and writing back to it, constraints.
#include <cmath>

#include "tests/engine/physics2d/physics2d_test_support.h"

namespace tb::test {
namespace {

using BodiesTest = Physics2DTest;

TEST_F(BodiesTest, FallsUnderTheSceneGravityAndFollowsItsChanges) {
    Rigidbody2D& rb = boxBody("Box", {0, 10});
    rb.angularDrag = 0.0f;
    step(50);  // one second
    EXPECT_NEAR(rb.velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(rb.velocity().x, 0.0f, 1e-6f);
    // Fifty steps of 0.02 s drop the body about 5.0, to y near 5.0. The limit of 5.5 leaves room
    // for how the integrator sums the steps.
    EXPECT_LT(rb.transform().position().y, 10.0f - 4.5f);

    // The new gravity has no y part, so the falling speed must stay as it was while x gains 2 * 1
    // s.
    scene.environment().gravity2d = {2, 0};
    const Vec2 before = rb.velocity();
    step(50);
    EXPECT_NEAR(rb.velocity().x, before.x + 2.0f, 1e-3f);
    EXPECT_NEAR(rb.velocity().y, before.y, 1e-3f);

    // A negative scale turns gravity round: one step takes 2 * 0.02 off x, from 2 to 1.96.
    rb.gravityScale = -1.0f;
    step(1);
    EXPECT_NEAR(rb.velocity().x, before.x + 2.0f - 2.0f * kStep, 1e-3f);
}

TEST_F(BodiesTest, ImpulsesAndForcesChangeVelocityByMass) {
    struct Case {
        float mass;
        ForceMode2D mode;
        Vec2 push;
        float expectedVx;  // after one step
    };
    // An impulse changes velocity by push / mass at once, 3 / 4 = 0.75. A force is also multiplied
    // by the step, 100 / 2 * 0.02 = 1.
    const Case cases[] = {
        {1.0f, ForceMode2D::Impulse, {3, 0}, 3.0f},
        {4.0f, ForceMode2D::Impulse, {3, 0}, 0.75f},
        {2.0f, ForceMode2D::Force, {100, 0}, 100.0f / 2.0f * kStep},
    };
    for (const Case& c : cases) {
        Rigidbody2D& rb = freeBody("Body", {0, 0});
        rb.object().add<CircleCollider2D>(0.5f);
        rb.mass = c.mass;
        rb.addForce(c.push, c.mode);
        step();
        EXPECT_NEAR(rb.velocity().x, c.expectedVx, 1e-4f) << "mass " << c.mass;
        step();  // a force acts only in the step after it was added
        EXPECT_NEAR(rb.velocity().x, c.expectedVx, 1e-4f) << "mass " << c.mass;
        // Every case starts at the origin, so a body left behind would overlap the next one and
        // push it.
        scene.destroy(rb.object());
    }
}

TEST_F(BodiesTest, ForceOffTheCentreAlsoTurnsInDegrees) {
    Rigidbody2D& rb = freeBody("Body", {0, 0});
    rb.object().add<BoxCollider2D>(Vec2{2, 2});
    rb.mass = 6.0f;  // inertia of a 2 x 2 box: m (w^2 + h^2) / 12 = 4
    rb.addForceAtPosition({0, 2}, {1, 0}, ForceMode2D::Impulse);
    rb.addTorque(2.0f, ForceMode2D::Impulse);
    step();
    // Where the push is applied changes only the spin; the centre still gains push / mass.
    EXPECT_NEAR(rb.velocity().y, 2.0f / 6.0f, 1e-4f);
    // (2 from the push at arm 1) + 2 from the torque = 4 over inertia 4 -> 1 rad/s.
    EXPECT_NEAR(rb.angularVelocity(), 1.0f * kRad2Deg, 1e-2f);
    // The new spin already counts in the step that applies it: 1 rad/s for 0.02 s is about 1.15
    // degrees.
    EXPECT_NEAR(rb.rotation(), kStep * kRad2Deg, 1e-3f);
    EXPECT_NEAR(rb.transform().eulerAngles().z, kStep * kRad2Deg, 1e-3f);
}

TEST_F(BodiesTest, TheTransformTurnsWithTheBodyThroughWholeTurnsBothWays) {
    for (const float spin : {1700.0f, -1300.0f}) {
        Rigidbody2D& rb = freeBody("Spinner", {0, 0});
        rb.object().add<CircleCollider2D>(0.5f);
        rb.setAngularVelocity(spin);
        // 80 steps are 1.6 s, so undamped spins reach 2720 and -2080 degrees, several whole turns
        // each way.
        for (int i = 0; i < 80; ++i) {
            step();
            const Quat expected = angleAxis(rb.rotation(), Vec3::forward());
            const Quat got = rb.transform().rotation();
            // The components are compared sign included, so the negated quaternion fails here
            // although it stands for the same rotation.
            ASSERT_NEAR(got.z, expected.z, 1e-5f) << "spin " << spin << " at " << rb.rotation();
            ASSERT_NEAR(got.w, expected.w, 1e-5f) << "spin " << spin << " at " << rb.rotation();
            ASSERT_EQ(got.x, 0.0f);
            ASSERT_EQ(got.y, 0.0f);
        }
        EXPECT_GT(std::fabs(rb.rotation()), 720.0f);
        scene.destroy(rb.object());
    }
}

TEST_F(BodiesTest, DragDampsBySpeedTimesStepEachStep) {
    struct Case {
        float drag;
        float factor;  // per step
    };
    const Case cases[] = {{0.0f, 1.0f}, {1.0f, 1.0f - kStep}, {10.0f, 1.0f - 10.0f * kStep}, {80.0f, 0.0f}};
    for (const Case& c : cases) {
        Rigidbody2D& rb = freeBody("Body", {0, 0});
        rb.drag = c.drag;
        rb.angularDrag = c.drag;
        rb.setVelocity({10, 0});
        rb.setAngularVelocity(90);
        step(3);
        const float expected = std::pow(c.factor, 3.0f);
        EXPECT_NEAR(rb.velocity().x, 10.0f * expected, 1e-4f) << "drag " << c.drag;
        EXPECT_NEAR(rb.angularVelocity(), 90.0f * expected, 1e-3f) << "drag " << c.drag;
        scene.destroy(rb.object());
    }
}

TEST_F(BodiesTest, TransformWritesMoveTheBodyAndStepsWriteOnlyXYAndZRotationBack) {
    SceneObject& parent = object("Parent", {0, 0});
    SceneObject& o = object("Body", {1, 2}, &parent);
    o.transform().setPosition({1, 2, 7});
    o.transform().setEulerAngles({0, 180, 0});  // a flipped sprite
    CircleCollider2D& shape = o.add<CircleCollider2D>(0.25f);
    Rigidbody2D& rb = o.add<Rigidbody2D>();
    rb.gravityScale = 0.0f;
    rb.setVelocity({1, 0});
    step();
    EXPECT_NEAR(o.transform().position().x, 1.0f + kStep, 1e-5f);
    // The body knows only x, y and the turn about z, so depth and the flip about y have to survive
    // the write-back.
    EXPECT_FLOAT_EQ(o.transform().position().z, 7.0f);
    EXPECT_NEAR(o.transform().eulerAngles().y, 180.0f, 1e-3f);

    parent.transform().setPosition({5, 0, 0});  // moving an ancestor moves the body
    step();
    // The first step left the body at 1.02; the parent's shift makes that 6.02, and the velocity,
    // kept through the move, adds another 0.02.
    EXPECT_NEAR(rb.position().x, 6.0f + 2 * kStep, 1e-4f);
    o.transform().setPosition({-3, -3, 7});
    EXPECT_EQ(Physics2D::overlapPoint(scene, {-3, -3}), &shape);  // queries see it at once
    step();
    EXPECT_NEAR(rb.position().x, -3.0f + kStep, 1e-4f);
    EXPECT_NEAR(o.transform().position().x, -3.0f + kStep, 1e-4f);
}

TEST_F(BodiesTest, ConstraintsFreezeAxesAndRotation) {
    floor();
    Rigidbody2D& held = boxBody("Held", {0, 3});
    held.freezePositionY = true;
    held.setVelocity({1, 0});
    Rigidbody2D& upright = boxBody("Upright", {3, 0.5f});
    upright.freezeRotation = true;
    // The push acts 0.5 to the right of the centre, so without freezeRotation it would spin the
    // box as well as lift it.
    upright.addForceAtPosition({0, 50}, {3.5f, 1.0f}, ForceMode2D::Impulse);
    step(25);
    EXPECT_FLOAT_EQ(held.transform().position().y, 3.0f);
    // Only y is frozen: 25 steps at speed 1 carry the box about 0.5 along x.
    EXPECT_GT(held.transform().position().x, 0.4f);
    EXPECT_FLOAT_EQ(upright.rotation(), 0.0f);
    EXPECT_GT(upright.transform().position().y, 1.0f);
}

TEST_F(BodiesTest, KinematicMovePositionArrivesExactlyAndPushesDynamicBodies) {
    Rigidbody2D& pusher = boxBody("Pusher", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
    Rigidbody2D& box = boxBody("Box", {1.2f, 0});
    // Nothing holds the box up here, so with gravity it would drop out of the pusher's path.
    box.gravityScale = 0.0f;
    for (int i = 1; i <= 10; ++i) {
        pusher.movePosition({0.1f * static_cast<float>(i), 0});
        pusher.moveRotation(3.0f * static_cast<float>(i));
        step();
        EXPECT_NEAR(pusher.transform().position().x, 0.1f * static_cast<float>(i), 1e-5f);
    }
    EXPECT_NEAR(pusher.rotation(), 30.0f, 1e-3f);
    // The motion towards a target does not remain as velocity once the step is over.
    EXPECT_EQ(pusher.velocity(), (Vec2{0, 0}));
    // The pusher ends at x = 1 with a half width of 0.5, so a box centre beyond 1.5, from 1.2 at
    // the start, has been pushed ahead of it.
    EXPECT_GT(box.transform().position().x, 1.5f);
}

TEST_F(BodiesTest, MassIsSpreadOverTheShapesAndBodiesSleepAndWake) {
    floor();
    Rigidbody2D& rb = boxBody("Box", {0, 1});
    // Scaling enlarges the shape but not the total mass: the impulse of 6 over mass 3 must still
    // give 2.
    rb.transform().setLocalScale({2, 2, 1});
    rb.mass = 3.0f;
    rb.addForce({6, 0}, ForceMode2D::Impulse);
    rb.gravityScale = 0.0f;
    step();
    EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-4f);
    rb.setVelocity({});
    // 150 steps are 3 s at rest, well over the half second Box2D waits by default before sleep.
    step(150);
    EXPECT_TRUE(rb.isSleeping());
    rb.wakeUp();
    EXPECT_FALSE(rb.isSleeping());
}

TEST_F(BodiesTest, DisabledOrUnsimulatedBodiesLeaveTheWorldAndComeBack) {
    Rigidbody2D& rb = boxBody("Box", {0, 5});
    rb.simulated = false;
    step(10);
    EXPECT_FLOAT_EQ(rb.transform().position().y, 5.0f);
    EXPECT_EQ(Physics2D::overlapPoint(scene, {0, 5}), nullptr);
    rb.simulated = true;
    // Off and on again with no step between must still leave the body in the world.
    rb.object().setActive(false);
    rb.object().setActive(true);
    step(10);
    EXPECT_LT(rb.transform().position().y, 5.0f);
    // The box has fallen about 0.2 by now, so the query uses the body's current position.
    EXPECT_NE(Physics2D::overlapPoint(scene, rb.position()), nullptr);
}

}  // namespace
}  // namespace tb::test
