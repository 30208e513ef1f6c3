// Rigid bodies: forces and impulses, drag, the spin cap, gravity, transform
// writes, sleeping, kinematic moves, frozen axes and odd scales.
#include "physics3d_fixture.h"

namespace tb::test {
namespace {

// Checks how a Rigidbody answers forces, velocity and transform writes, parent changes and
// contacts, against values worked out from a fixed step of 0.02 s. ForceCase rows feed one
// parameterised test; the other tests build a small scene, act on its bodies and read them back.
// Impulses and velocity writes have to show at once, whereas forces and accelerations are gathered
// and spent in the next fixed step. Raycasts and bounds are often read with no step after a
// change, so queries must pick up pending transform, parent and component changes themselves.
struct ForceCase {
    // Becomes part of the test name, so it must be unique and use only letters, digits and
    // underscores, as GoogleTest demands.
    const char* name;
    ForceMode mode;
    Vec3 value;
    float mass;
    int steps;        // fixed steps before reading the velocity
    Vec3 velocity;    // expected
};

// Joins the scene helpers of PhysicsTest with GetParam, so that each row runs in a fixture of its
// own.
class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityAsTheModeSays) {
    const ForceCase& c = GetParam();
    Rigidbody& rb = floatingBox("Body", {0, 5, 0});
    step();  // the body is in the world and at rest
    rb.mass = c.mass;  // a new mass counts at once, before any step
    rb.addForce(c.value, c.mode);
    // Rows with 0 steps read the velocity straight after addForce, which proves that the mode
    // doesn't wait for the simulation.
    step(c.steps);
    expectNear(rb.velocity(), c.velocity, 1e-5f);
}

// Force gives 4 / 2 * 0.02 = 0.04, and still 0.04 after three steps because it is spent in the
// first. Acceleration gives 3 * 0.02 = 0.06 and VelocityChange gives its own value, both whatever
// the mass.
INSTANTIATE_TEST_SUITE_P(
    Physics3D, ForceModes,
    ::testing::Values(
        // Impulse J changes the velocity by J / m at once.
        ForceCase{"Impulse", ForceMode::Impulse, {2, 0, 0}, 4.0f, 0, {0.5f, 0, 0}},
        ForceCase{"VelocityChange", ForceMode::VelocityChange, {2, 0, -1}, 4.0f, 0, {2, 0, -1}},
        // A force or an acceleration given once acts over exactly one step.
        ForceCase{"ForceOneStep", ForceMode::Force, {4, 0, 0}, 2.0f, 1, {0.04f, 0, 0}},
        ForceCase{"ForceNotRepeated", ForceMode::Force, {4, 0, 0}, 2.0f, 3, {0.04f, 0, 0}},
        ForceCase{"Acceleration", ForceMode::Acceleration, {0, 3, 0}, 5.0f, 2, {0, 0.06f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AnImpulseOnABodyJustMadeUsesItsMass) {
    Rigidbody& rb = floatingBox("Body", {0, 5, 0});
    rb.mass = 5.0f;
    // No step has run yet, so the mass written one line earlier must already count: 10 / 5 = 2.
    rb.addForce({10, 0, 0}, ForceMode::Impulse);
    expectNear(rb.velocity(), {2, 0, 0}, 1e-5f);
}

TEST_F(PhysicsTest, ForcesAddedInAFrameWithoutStepActInTheNextStepOnly) {
    Rigidbody& rb = floatingBox("Body", {0, 5, 0});
    step();
    rb.addForce({1, 0, 0});
    scene.frame(0.01f);  // no fixed step yet
    rb.addForce({1, 0, 0});
    scene.frame(0.01f);  // one step carries both
    // The two forces add up to 2 and act for one step on 1 kg, giving 0.04. If they were not
    // cleared, these two extra steps would raise it to 0.12.
    step(2);
    expectNear(rb.velocity(), {0.04f, 0, 0}, 1e-5f);
}

TEST_F(PhysicsTest, AngularVelocityIsCappedAtMaxAngularVelocity) {
    Rigidbody& rb = floatingBox("Body", {0, 5, 0});
    step();
    rb.addTorque({0, 1000, 0}, ForceMode::Impulse);
    // Read before any step, so the cap of 7 has to apply to the impulse itself and not just during
    // simulation.
    EXPECT_NEAR(length(rb.angularVelocity()), 7.0f, 1e-4f);
    step(3);
    EXPECT_NEAR(length(rb.angularVelocity()), 7.0f, 1e-4f);

    // A raised cap lets 40 through untouched and cuts 80 down to 50, again at once.
    rb.maxAngularVelocity = 50.0f;
    rb.setAngularVelocity({0, 0, 40});
    step();
    EXPECT_NEAR(rb.angularVelocity().z, 40.0f, 1e-3f);
    rb.setAngularVelocity({0, 0, 80});
    EXPECT_NEAR(rb.angularVelocity().z, 50.0f, 1e-3f);
}

TEST_F(PhysicsTest, DragScalesVelocityByOneMinusDragTimesStepEachStep) {
    Rigidbody& rb = floatingBox("Body", {0, 5, 0});
    rb.drag = 1.0f;
    rb.angularDrag = 2.0f;
    step();
    rb.setVelocity({10, 0, 0});
    rb.setAngularVelocity({0, 5, 0});
    step();
    // One step keeps 1 - 1 * 0.02 = 0.98 of the velocity and 1 - 2 * 0.02 = 0.96 of the spin.
    EXPECT_NEAR(rb.velocity().x, 9.8f, 1e-4f);
    EXPECT_NEAR(rb.angularVelocity().y, 5.0f * 0.96f, 1e-4f);
    step(4);
    // Five damped steps in all, counting the one above: 10 * 0.98^5 is about 9.04.
    EXPECT_NEAR(rb.velocity().x, 10.0f * std::pow(0.98f, 5.0f), 1e-3f);

    // A drag above 1 / step stops the body in one step, never reverses it.
    rb.drag = 100.0f;
    // The plain factor would be 1 - 100 * 0.02 = -1, turning the body round at full speed, so it
    // has to stop at zero.
    step();
    EXPECT_EQ(rb.velocity().x, 0.0f);
}

TEST_F(PhysicsTest, GravityIsReadFromTheEnvironmentEveryStep) {
    Rigidbody& falling = ball("Falling", {0, 50, 0});
    Rigidbody& weightless = ball("Weightless", {5, 50, 0});
    weightless.useGravity = false;
    step(10);
    EXPECT_NEAR(falling.velocity().y, -9.81f * 0.2f, 1e-3f);
    // Gravity reversed for the same ten steps cancels the 1.96 m/s gained so far, which works only
    // if each step reads the current value.
    scene.environment().gravity = {0, 9.81f, 0};
    step(10);
    EXPECT_NEAR(falling.velocity().y, 0.0f, 1e-3f);
    scene.environment().gravity = {2, 0, 0};
    step(5);
    EXPECT_NEAR(falling.velocity().x, 0.2f, 1e-3f);
    expectNear(weightless.velocity(), {0, 0, 0});
}

TEST_F(PhysicsTest, WritingTransformsMovesBodiesAndParentsCarryThem) {
    SceneObject& parent = object("Parent", {0, 0, 0});
    SceneObject& child = object("Child", {1, 2, 0}, &parent);
    child.add<BoxCollider>();
    Rigidbody& rb = child.add<Rigidbody>();
    rb.useGravity = false;
    step();
    rb.setVelocity({1, 0, 0});
    step();
    const Vec3 before = child.transform().position();

    parent.transform().setPosition({0, 10, 0});  // an animated parent moves
    step();
    // The parent's 10 up is added to the 0.02 the body travels by itself in the step, so being
    // carried neither replaces nor stops its own motion.
    expectNear(child.transform().position(), before + Vec3{0, 10, 0} + Vec3{0.02f, 0, 0}, 1e-4f);
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-5f);  // the body keeps its motion

    child.transform().setPosition({-3, 0, 0});  // its own transform, written directly
    step();
    // The step starts from the written position and then adds 1 * 0.02 of motion, so the write
    // wins over the simulated pose.
    expectNear(child.transform().position(), {-3.0f + 0.02f, 0, 0}, 1e-4f);

    // Queries see the written pose before any step.
    child.transform().setPosition({0, 30, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(scene, Vec3{0, 40, 0}, Vec3::down(), hit));
    EXPECT_EQ(hit.rigidbody, &rb);
}

TEST_F(PhysicsTest, BodyAtRestSleepsWithExactlyZeroVelocityAndWakesOnForce) {
    ground();
    Rigidbody& rb = floatingBox("Box", {0, 0.6f, 0});
    rb.useGravity = true;
    step(250);
    // Nothing below means much unless the box is asleep, so the test ends here if five seconds
    // were not enough.
    ASSERT_TRUE(rb.isSleeping());
    // Compared exactly: falling asleep must clear the last traces of motion, not leave them merely
    // small.
    EXPECT_EQ(rb.velocity(), Vec3{});
    EXPECT_EQ(rb.angularVelocity(), Vec3{});
    rb.addForce({0, 500, 0});
    // The force wakes the body when it is added, and the step after it shows that waking did not
    // lose the force.
    EXPECT_FALSE(rb.isSleeping());
    step();
    EXPECT_GT(rb.velocity().y, 0.0f);

    // The box is still moving upwards here, so sleep() has to drop that velocity as well.
    rb.sleep();
    EXPECT_TRUE(rb.isSleeping());
    EXPECT_EQ(rb.velocity(), Vec3{});
    rb.wakeUp();
    EXPECT_FALSE(rb.isSleeping());
}

TEST_F(PhysicsTest, KinematicMovePositionPushesAndIsWrittenBack) {
    SceneObject& pusher = staticBox("Pusher", {-2, 0, 0}, {1, 1, 1});
    Rigidbody& kin = pusher.add<Rigidbody>();
    kin.isKinematic = true;
    Rigidbody& target = floatingBox("Target", {0, 0, 0});
    step();
    for (int i = 0; i < 25; ++i) {
        // Each target is worked out from the transform, so the last move must have been written
        // back, or the pusher would keep asking for the same place. The 25 moves end at x = -0.75,
        // at 0.05 / 0.02 = 2.5 m/s.
        kin.movePosition(pusher.transform().position() + Vec3{0.05f, 0, 0});
        step();
    }
    EXPECT_NEAR(pusher.transform().position().x, -2.0f + 25 * 0.05f, 1e-4f);
    EXPECT_GT(target.velocity().x, 0.5f);
    // Forces do nothing to a kinematic body.
    kin.addForce({0, 100, 0}, ForceMode::Impulse);
    EXPECT_EQ(pusher.transform().position().y, 0.0f);
}

TEST_F(PhysicsTest, AKinematicBodyMadeDynamicFallsAndTakesVelocity) {
    Rigidbody& held = ball("Held", {0, 10, 0});
    held.isKinematic = true;
    Rigidbody& thrown = ball("Thrown", {5, 10, 0});
    thrown.isKinematic = true;
    step(3);
    held.isKinematic = false;
    thrown.isKinematic = false;
    thrown.useGravity = false;
    // Set before any step has seen isKinematic change, so the switch to dynamic has to take effect
    // first or this velocity would be lost.
    thrown.setVelocity({2, 0, 0});
    step(25);
    // 25 steps are 0.5 s, a fall of about 1.23 m. The wide tolerance leaves room for the error of
    // stepwise integration.
    EXPECT_NEAR(held.transform().position().y, 10.0f - 0.5f * 9.81f * 0.5f * 0.5f, 0.1f);
    EXPECT_NEAR(thrown.transform().position().x, 5.0f + 2.0f * 25 * 0.02f, 1e-3f);
    held.isKinematic = true;  // and back: it stays where it was put
    step();
    // Read one step after the switch back, so that the exact comparison below covers only steps
    // taken as a kinematic body.
    const float y = held.transform().position().y;
    step(5);
    EXPECT_EQ(held.transform().position().y, y);
}

TEST_F(PhysicsTest, FrozenAxesDoNotMove) {
    Rigidbody& rb = ball("Ball", {0, 5, 0});
    rb.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    step();
    // Pushes along both a free and a frozen axis: x travels 3 * 0.2 = 0.6 in ten steps, while y
    // must resist the push and gravity alike.
    rb.addForce({3, 3, 0}, ForceMode::VelocityChange);
    rb.addTorque({0, 0, 3}, ForceMode::VelocityChange);
    step(10);
    EXPECT_NEAR(rb.transform().position().y, 5.0f, 1e-5f);
    EXPECT_GT(rb.transform().position().x, 0.5f);
    EXPECT_EQ(rb.angularVelocity(), Vec3{});
}

TEST_F(PhysicsTest, ExplosionPushesAwayAndFallsOffWithDistance) {
    Rigidbody& near = floatingBox("Near", {1, 0, 0});
    Rigidbody& far = floatingBox("Far", {3, 0, 0});
    Rigidbody& outside = floatingBox("Outside", {0, 0, 6});
    step();
    for (Rigidbody* rb : {&near, &far, &outside}) rb->addExplosionForce(10.0f, {0, 0, 0}, 5.0f, 0.0f, ForceMode::Impulse);
    // The push fades linearly from the centre to the radius: 8 at distance 1, 4 at distance 3, and
    // nothing at 6, which is beyond the radius of 5.
    EXPECT_NEAR(near.velocity().x, 10.0f * (1.0f - 1.0f / 5.0f), 1e-4f);
    EXPECT_NEAR(far.velocity().x, 10.0f * (1.0f - 3.0f / 5.0f), 1e-4f);
    EXPECT_EQ(outside.velocity(), Vec3{});
    // The upwards modifier tilts the push upwards.
    near.setVelocity({});
    // The centre is level with the body, so without the modifier the push would have no vertical
    // part.
    near.addExplosionForce(10.0f, {0, 0, 0}, 5.0f, 1.0f, ForceMode::Impulse);
    EXPECT_GT(near.velocity().y, 0.0f);
}

TEST_F(PhysicsTest, ChildCollidersCompoundOnTheNearestBody) {
    SceneObject& body = object("Body", {0, 10, 0});
    Rigidbody& rb = body.add<Rigidbody>();
    rb.isKinematic = true;
    SceneObject& arm = body.addChild("Arm");
    arm.transform().setLocalPosition({3, 0, 0});
    BoxCollider& armBox = arm.add<BoxCollider>();
    SceneObject& loose = object("Loose", {-3, 10, 0});
    BoxCollider& looseBox = loose.add<BoxCollider>();
    EXPECT_EQ(armBox.attachedRigidbody(), &rb);
    EXPECT_EQ(looseBox.attachedRigidbody(), nullptr);

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(scene, Vec3{3, 20, 0}, Vec3::down(), hit));
    EXPECT_EQ(hit.collider, &armBox);
    EXPECT_EQ(hit.rigidbody, &rb);
    EXPECT_NEAR(hit.point.y, 10.5f, 1e-3f);

    // The body turns; the arm goes with it.
    body.transform().setEulerAngles({0, 90, 0});
    // A turn of 90 degrees about y carries the arm from +x to -z, so it is now found over (0, 0,
    // -3).
    ASSERT_TRUE(Physics::raycast(scene, Vec3{0, 20, -3}, Vec3::down(), hit));
    EXPECT_EQ(hit.collider, &armBox);

    // Without its body the arm is a static collider of its own.
    rb.setEnabled(false);
    // The collider outlives its body: the ray below still hits it, but reports no rigidbody.
    EXPECT_EQ(armBox.attachedRigidbody(), nullptr);
    ASSERT_TRUE(Physics::raycast(scene, Vec3{0, 20, -3}, Vec3::down(), hit));
    EXPECT_EQ(hit.collider, &armBox);
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(PhysicsTest, CollidersChangeBodyWhenObjectsChangeParentsOrBodiesComeAndGo) {
    SceneObject& cart = object("Cart", {0, 10, 0});
    Rigidbody& cartBody = cart.add<Rigidbody>();
    cartBody.isKinematic = true;
    SceneObject& lid = staticBox("Lid", {5, 10, 0}, {1, 1, 1});
    SceneObject& frame = object("Frame", {-5, 10, 0});
    SceneObject& wheel = object("Wheel", {-5, 10, 0}, &frame);
    wheel.add<BoxCollider>();
    step();
    // Returns the body under x, or null for a static collider. It uses EXPECT_TRUE because
    // ASSERT_TRUE can't be used in a function that returns a value.
    auto bodyHitAt = [&](float x) {
        RaycastHit hit;
        EXPECT_TRUE(Physics::raycast(scene, Vec3{x, 20, 0}, Vec3::down(), hit));
        return hit.rigidbody;
    };
    EXPECT_EQ(bodyHitAt(5), nullptr);

    lid.transform().setParent(&cart.transform());
    // No step runs between the changes in this test, so the raycast alone has to notice the new
    // parent.
    EXPECT_EQ(bodyHitAt(5), &cartBody);
    lid.transform().setParent(nullptr);
    EXPECT_EQ(bodyHitAt(5), nullptr);

    EXPECT_EQ(bodyHitAt(-5), nullptr);
    // The wheel's collider was there first, so a body added to its parent must adopt it, and
    // disabling that body must let it go.
    Rigidbody& frameBody = frame.add<Rigidbody>();
    frameBody.isKinematic = true;
    EXPECT_EQ(bodyHitAt(-5), &frameBody);
    frameBody.setEnabled(false);
    EXPECT_EQ(bodyHitAt(-5), nullptr);
}

TEST_F(PhysicsTest, ScaleAppliesAndZeroOrNegativeScaleIsSafe) {
    SceneObject& big = staticBox("Big", {0, 0, 0}, {1, 1, 1});
    big.transform().setLocalScale({2, 4, -2});
    Bounds b = big.get<BoxCollider>()->bounds();
    // Extents are half sizes, so a scale of (2, 4, -2) on a unit box gives (1, 2, 1), with the
    // mirrored axis counted by magnitude.
    expectNear(b.extents, {1, 2, 1}, 1e-3f);

    SceneObject& flat = staticBox("Flat", {10, 0, 0}, {1, 1, 1});
    flat.transform().setLocalScale({0, 0, 0});
    Rigidbody& rb = flat.add<Rigidbody>();
    step(5);
    b = flat.get<BoxCollider>()->bounds();
    // A zero scale leaves a tiny positive size instead of none.
    EXPECT_GT(b.extents.x, 0.0f);
    EXPECT_LT(b.extents.x, 0.01f);
    EXPECT_TRUE(std::isfinite(rb.transform().position().y));
}

TEST_F(PhysicsTest, BouncinessAndFrictionCombine) {
    EXPECT_FLOAT_EQ(combinePhysicMaterial(0.2f, PhysicMaterialCombine::Average, 0.6f, PhysicMaterialCombine::Average), 0.4f);
    // When the two modes differ, the stronger one decides, in the rising order Average, Minimum,
    // Multiply, Maximum. So this pair takes the smaller 0.2, the next multiplies 0.5 by 0.6, and
    // the last takes the larger 0.6.
    EXPECT_FLOAT_EQ(combinePhysicMaterial(0.2f, PhysicMaterialCombine::Minimum, 0.6f, PhysicMaterialCombine::Average), 0.2f);
    EXPECT_FLOAT_EQ(combinePhysicMaterial(0.5f, PhysicMaterialCombine::Multiply, 0.6f, PhysicMaterialCombine::Minimum), 0.3f);
    EXPECT_FLOAT_EQ(combinePhysicMaterial(0.2f, PhysicMaterialCombine::Multiply, 0.6f, PhysicMaterialCombine::Maximum), 0.6f);

    // A bouncy ball on bouncy ground comes back up; a dead one stays down.
    SceneObject& g = ground();
    g.get<BoxCollider>()->material.bounciness = 1.0f;
    Rigidbody& bouncy = ball("Bouncy", {0, 3, 0});
    bouncy.object().get<SphereCollider>()->material.bounciness = 1.0f;
    Rigidbody& dead = ball("Dead", {5, 3, 0});
    // Minimum keeps the ball's own low bounciness, where averaging would let the ground's 1 lift
    // it.
    dead.object().get<SphereCollider>()->material.bounceCombine = PhysicMaterialCombine::Minimum;
    float bouncyPeak = 0.0f, deadPeak = 0.0f;
    step(50);  // both have landed
    // Peaks are gathered only after the landing, since the starting height of 3 would otherwise
    // count as a bounce. A fall of 3 m takes about 39 steps, so the 50 above are enough.
    for (int i = 0; i < 40; ++i) {
        step();
        bouncyPeak = std::max(bouncyPeak, bouncy.transform().position().y);
        deadPeak = std::max(deadPeak, dead.transform().position().y);
    }
    EXPECT_GT(bouncyPeak, 1.5f);
    EXPECT_LT(deadPeak, 0.6f);
}

TEST_F(PhysicsTest, TheMaterialOfAnyPartOfABodyCountsOnDefaultGround) {
    ground();
    // Two parts: a default one on top, then the foot that lands.
    auto twoPartBody = [&](const std::string& name, float x, bool bouncyFoot) -> Transform& {
        SceneObject& o = object(name, {x, 3, 0});
        o.add<Rigidbody>();
        // The plain part is added first, so a body that took its material from its first collider
        // would fail to bounce.
        SceneObject& top = o.addChild("Top");
        top.transform().setLocalPosition({0, 1, 0});
        top.add<SphereCollider>(0.25f);
        SceneObject& foot = o.addChild("Foot");
        SphereCollider& sole = foot.add<SphereCollider>(0.5f);
        if (bouncyFoot) {
            sole.material.bounciness = 1.0f;
            // Maximum lets the foot's bounciness of 1 win over whatever the default ground brings.
            sole.material.bounceCombine = PhysicMaterialCombine::Maximum;
        }
        return foot.transform();
    };
    Transform& bouncy = twoPartBody("Bouncy", 0, true);
    Transform& dead = twoPartBody("Dead", 5, false);
    step(45);  // both have landed
    float bouncyPeak = 0.0f, deadPeak = 0.0f;
    for (int i = 0; i < 40; ++i) {
        step();
        bouncyPeak = std::max(bouncyPeak, bouncy.position().y);
        deadPeak = std::max(deadPeak, dead.position().y);
    }
    EXPECT_GT(bouncyPeak, 1.5f);
    EXPECT_LT(deadPeak, 0.6f);
}

TEST_F(PhysicsTest, MeshCollidersFromPlainVertexLists) {
    // A ground quad as triangles (static) and a tetrahedron hull on a body.
    SceneObject& floor = object("Floor", {0, 0, 0});
    floor.add<MeshCollider>(std::vector<Vec3>{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                            std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2, 0, 1, 99});  // the last triangle is out of range
    SceneObject& rock = object("Rock", {0, 2, 0});
    // The index list is empty, so the hull has to come from the points alone.
    rock.add<MeshCollider>(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, std::vector<std::uint32_t>{}, true);
    Rigidbody& rb = rock.add<Rigidbody>();
    step(150);
    // The object's origin is a corner of the tetrahedron's flat base, so lying on that base puts y
    // at 0.
    EXPECT_NEAR(rock.transform().position().y, 0.0f, 0.05f);
    EXPECT_LT(std::fabs(rb.velocity().y), 0.05f);
}

TEST_F(PhysicsTest, FieldsAreReflectedUnderTheirNames) {
    struct Names {
        const TypeInfo& type;
        // Names that must exist; further fields on the type don't fail the test.
        std::vector<const char*> fields;
    };
    const Names all[] = {
        {typeInfoOf<Rigidbody>(), {"mass", "drag", "angularDrag", "useGravity", "isKinematic", "constraints", "centerOfMass",
                                   "maxAngularVelocity", "velocity", "angularVelocity", "isSleeping"}},
        {typeInfoOf<BoxCollider>(), {"isTrigger", "material", "center", "size", "attachedRigidbody"}},
        {typeInfoOf<SphereCollider>(), {"center", "radius"}},
        {typeInfoOf<CapsuleCollider>(), {"center", "radius", "height", "direction"}},
        {typeInfoOf<MeshCollider>(), {"convex", "isTrigger"}},
        {typeInfoOf<SpringJoint>(), {"connectedBody", "anchor", "connectedAnchor", "spring", "damper", "minDistance", "maxDistance",
                                     "breakForce"}},
        {typeInfoOf<HingeJoint>(), {"axis", "useLimits", "limits", "useMotor", "motor", "angle"}},
        {typeInfoOf<FixedJoint>(), {"connectedBody", "breakForce"}},
    };
    for (const Names& n : all)
        for (const char* f : n.fields) EXPECT_NE(n.type.field(f), nullptr) << n.type.name() << "." << f;

    Rigidbody& rb = floatingBox("Body", {0, 0, 0});
    ReflectContext ctx{&scene};
    // Velocity is reached through functions and not a plain member, so this shows that a reflected
    // write gets through to the body.
    typeInfoOf<Rigidbody>().field("velocity")->set(rb, Json::array({1, 2, 3}), ctx);
    expectNear(rb.velocity(), {1, 2, 3});
    BoxCollider& box = *rb.object().get<BoxCollider>();
    // Only one key is given, so the other material values must keep what they had, such as the
    // friction of 0.6.
    typeInfoOf<BoxCollider>().field("material")->set(box, Json{{"bounciness", 0.5}}, ctx);
    EXPECT_FLOAT_EQ(box.material.bounciness, 0.5f);
    EXPECT_FLOAT_EQ(box.material.dynamicFriction, 0.6f);
}

}  // namespace
}  // namespace tb::test
