// Collision and trigger hooks: which pairs report enter, stay and exit.
#include <functional>

#include "physics3d_fixture.h"

namespace tb::test {
namespace {

// One row of the table that ReportAsExpected runs: build the scene, take stepsBefore steps, run
// action, take stepsAfter steps, then count the probe's log lines. enters and exits must match
// exactly, while minStays is a lower bound, so a row does not depend on the exact step in which a
// falling ball lands.
struct ContactCase {
    const char* name;
    // Builds the scene; returns the object whose hooks are counted.
    std::function<SceneObject&(PhysicsTest&)> build;
    // Counted from the freshly built scene, so for the ball rows it has to cover the fall as well
    // as the rest on the ground.
    int stepsBefore;
    std::function<void(PhysicsTest&, SceneObject& probe)> action;  // may be empty
    int stepsAfter;
    // Becomes part of the log prefix that is searched for, so its spelling must match what the
    // listener writes.
    const char* hook;   // "collision" or "trigger"
    int enters;
    int exits;
    int minStays;
};

// The builders and actions receive a PhysicsTest& and cast it down to this class to reach the
// helpers below. The cast is unchecked; it holds because the parameterised test passes itself, and
// its class derives from ContactCases.
class ContactCases : public PhysicsTest, public ::testing::WithParamInterface<ContactCase> {
public:
    // Exposes the fixture's helpers to the case tables.
    using PhysicsTest::ball;
    using PhysicsTest::ground;
    using PhysicsTest::object;
    using PhysicsTest::scene;
    using PhysicsTest::staticBox;
};

// Returns before any step has run: the ball is still at height 1, and the landing happens during
// the row's stepsBefore. It must be called "Probe", since the test counts lines that start with
// that name.
SceneObject& landedBall(PhysicsTest& t) {
    auto& c = static_cast<ContactCases&>(t);
    c.ground();
    return c.ball("Probe", {0, 1.0f, 0}).object();
}

// Starts from a plain collider box and gives it a kinematic Rigidbody, so the box has a body but
// moves only when a case moves it.
SceneObject& kinematicBox(ContactCases& c, const char* name, Vec3 at, bool trigger) {
    SceneObject& o = c.staticBox(name, at, {1, 1, 1}, trigger);
    o.add<Rigidbody>().isKinematic = true;
    return o;
}

TEST_P(ContactCases, ReportAsExpected) {
    const ContactCase& k = GetParam();
    SceneObject& probe = k.build(*this);
    // Listening starts before the first step. SpawnedOverlappingStaticsEnter runs a single step,
    // and its enter would be missed otherwise.
    listen(probe);
    step(k.stepsBefore);
    // An empty std::function tests as false; calling one would throw std::bad_function_call.
    if (k.action) k.action(*this, probe);
    step(k.stepsAfter);

    int enters = 0, exits = 0, stays = 0;
    const std::string prefix = "Probe: " + std::string(k.hook) + " ";
    for (const auto& e : log) {
        // With a start position of 0, rfind can match only at the beginning, so this is a "starts
        // with" test. Lines from other objects, or from the other kind of hook, are skipped.
        if (e.rfind(prefix, 0) != 0) continue;
        const std::string rest = e.substr(prefix.size());
        // Each comparison adds 0 or 1. For "Probe: collision enter Ground" the rest is "enter
        // Ground", so only enters grows.
        enters += rest.rfind("enter", 0) == 0;
        exits += rest.rfind("exit", 0) == 0;
        stays += rest.rfind("stay", 0) == 0;
    }
    EXPECT_EQ(enters, k.enters);
    EXPECT_EQ(exits, k.exits);
    EXPECT_GE(stays, k.minStays);
}

// The actions dereference the result directly, so the name has to belong to an object that the
// same row's build function created.
SceneObject* named(PhysicsTest& t, const char* name) {
    return static_cast<ContactCases&>(t).scene.findPath(name);
}

// The rows separate two ways of ending a contact. Moving apart gives an exit, while destroying,
// deactivating or disabling one side ends the contact without one. The lambda at the end turns
// each row's name into the test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Physics3D, ContactCases,
    ::testing::Values(
        ContactCase{"BallLandsAndRests", landedBall, 60, {}, 0, "collision", 1, 0, 30},
        ContactCase{"LiftedOffGivesExit", landedBall, 60,
                    [](PhysicsTest&, SceneObject& p) { p.transform().setPosition({0, 5, 0}); }, 5, "collision", 1, 1, 30},
        ContactCase{"DestroyedColliderGivesNoExit", landedBall, 60,
                    [](PhysicsTest& t, SceneObject&) { static_cast<ContactCases&>(t).scene.destroy(*named(t, "Ground")); }, 20,
                    "collision", 1, 0, 30},
        ContactCase{"DeactivatedColliderGivesNoExit", landedBall, 60,
                    [](PhysicsTest& t, SceneObject&) { named(t, "Ground")->setActive(false); }, 20, "collision", 1, 0, 30},
        ContactCase{"DisabledColliderGivesNoExit", landedBall, 60,
                    [](PhysicsTest& t, SceneObject&) { named(t, "Ground")->get<BoxCollider>()->setEnabled(false); }, 20,
                    "collision", 1, 0, 30},
        ContactCase{"OwnColliderDisabledGivesNoExit", landedBall, 60,
                    [](PhysicsTest&, SceneObject& p) { p.get<SphereCollider>()->setEnabled(false); }, 20, "collision", 1, 0, 30},
        ContactCase{"ReenabledColliderEntersAgain", landedBall, 60,
                    [](PhysicsTest& t, SceneObject&) {
                        // Off and on again with no step between. The contact still counts as new,
                        // hence two enters, and the switch-off adds no exit.
                        auto* box = named(t, "Ground")->get<BoxCollider>();
                        box->setEnabled(false);
                        box->setEnabled(true);
                    },
                    5, "collision", 2, 0, 30},
        ContactCase{"BallFallsThroughStaticTrigger",
                    [](PhysicsTest& t) -> SceneObject& {
                        // Here the probe is the trigger box and the ball is the visitor. The ball
                        // drops from height 2 right through it within 80 steps, giving one enter
                        // and one exit.
                        auto& c = static_cast<ContactCases&>(t);
                        c.ball("Ball", {0, 2, 0}, 0.25f);
                        return c.staticBox("Probe", {0, 0, 0}, {2, 0.5f, 2}, true);
                    },
                    80, {}, 0, "trigger", 1, 1, 2},
        ContactCase{"KinematicTriggerOnStaticCollider",
                    [](PhysicsTest& t) -> SceneObject& {
                        // Neither box moves. One enter in the first of the ten steps and a stay in
                        // each of the other nine meet the bound of 9.
                        auto& c = static_cast<ContactCases&>(t);
                        c.staticBox("Wall", {0.5f, 0, 0}, {1, 1, 1});
                        return kinematicBox(c, "Probe", {0, 0, 0}, true);
                    },
                    10, {}, 0, "trigger", 1, 0, 9},
        ContactCase{"StaticTriggerMeetsMovingKinematic",
                    [](PhysicsTest& t) -> SceneObject& {
                        // The mover starts 5 units away, so the first five steps report nothing;
                        // the enter and the four stays must all come from the five steps after
                        // movePosition.
                        auto& c = static_cast<ContactCases&>(t);
                        kinematicBox(c, "Mover", {5, 0, 0}, false);
                        return c.staticBox("Probe", {0, 0, 0}, {1, 1, 1}, true);
                    },
                    5,
                    [](PhysicsTest& t, SceneObject&) {
                        named(t, "Mover")->get<Rigidbody>()->movePosition({0.2f, 0, 0});
                    },
                    5, "trigger", 1, 0, 4},
        ContactCase{"KinematicLeavesStaticTrigger",
                    [](PhysicsTest& t) -> SceneObject& {
                        // Both boxes start at the same place. Moving the mover to x = 9 through
                        // its transform is a real separation, so this row expects an exit.
                        auto& c = static_cast<ContactCases&>(t);
                        kinematicBox(c, "Mover", {0, 0, 0}, false);
                        return c.staticBox("Probe", {0, 0, 0}, {1, 1, 1}, true);
                    },
                    5, [](PhysicsTest& t, SceneObject&) { named(t, "Mover")->transform().setPosition({9, 0, 0}); }, 5,
                    "trigger", 1, 1, 4},
        ContactCase{"SpawnedOverlappingStaticsEnter",
                    [](PhysicsTest& t) -> SceneObject& {
                        // No Rigidbody is added to either box, yet the overlap must be reported in
                        // the very first step.
                        auto& c = static_cast<ContactCases&>(t);
                        c.staticBox("Block", {0.3f, 0, 0}, {1, 1, 1});
                        return c.staticBox("Probe", {0, 0, 0}, {1, 1, 1}, true);
                    },
                    1, {}, 0, "trigger", 1, 0, 0},
        ContactCase{"TriggerDestroyedGivesNoExit",
                    [](PhysicsTest& t) -> SceneObject& {
                        // The roles are swapped: the probe is the kinematic body and the trigger
                        // is the other object, so this checks the visitor's side when a trigger is
                        // destroyed.
                        auto& c = static_cast<ContactCases&>(t);
                        c.staticBox("Trigger", {0.3f, 0, 0}, {1, 1, 1}, true);
                        return kinematicBox(c, "Probe", {0, 0, 0}, false);
                    },
                    3, [](PhysicsTest& t, SceneObject&) { static_cast<ContactCases&>(t).scene.destroy(*named(t, "Trigger")); },
                    5, "trigger", 1, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, CollisionCarriesContactsVelocityAndImpulse) {
    struct Keep : Behaviour {
        Collision first;
        bool got = false;
        void onCollisionEnter(const Collision& c) override {
            // Copies the whole Collision, because the test reads it after the step has returned.
            // Later enters leave the first copy alone.
            if (!got) first = c;
            got = true;
        }
    };
    SceneObject& g = ground();
    Rigidbody& rb = ball("Ball", {0, 3, 0});
    Keep& keep = rb.object().add<Keep>();
    // Stops at the first contact; 100 steps is the limit if the ball never lands.
    for (int i = 0; i < 100 && !keep.got; ++i) step();
    ASSERT_TRUE(keep.got);
    const Collision& c = keep.first;
    EXPECT_EQ(c.collider.get(), g.get<BoxCollider>());
    EXPECT_EQ(c.object.get(), &g);
    // The other side is the ground, which has no Rigidbody, so the field is null while collider
    // and object are set.
    EXPECT_EQ(c.rigidbody.get(), nullptr);
    ASSERT_GE(c.contactCount(), 1);
    expectNear(c.contacts[0].normal, {0, 1, 0}, 1e-3f);  // from the ground towards the ball
    EXPECT_NEAR(c.contacts[0].point.y, 0.0f, 0.1f);  // it sank in a little that step
    EXPECT_EQ(c.contacts[0].thisCollider, rb.object().get<SphereCollider>());
    // The ball fell about 2.5 m: it met the ground at about 7 m/s, which the
    // solver then took away.
    EXPECT_NEAR(c.relativeVelocity.y, 7.0f, 0.5f);
    EXPECT_GT(c.impulse.y, 3.0f);
}

TEST_F(PhysicsTest, AListenerTakingARemovedComponentsPlaceHearsTheContact) {
    ground();
    Rigidbody& rb = ball("Probe", {0, 1, 0});
    SphereCollider& sensor = rb.object().add<SphereCollider>(0.1f);
    sensor.isTrigger = true;
    step(60);
    // One component goes and the listener added below takes its place, so the component count ends
    // where it was. The step between them runs with neither present.
    scene.destroy(sensor);
    step();
    // As many components as before, but one of them now hears contacts.
    listen(rb.object());
    step(5);
    // The ball has rested since before the listener came, yet the listener first hears an enter
    // and then stays: five steps give one enter and at least four stays.
    EXPECT_EQ(count("Probe: collision enter Ground"), 1);
    EXPECT_GE(count("Probe: collision stay Ground"), 4);
}

TEST_F(PhysicsTest, HooksReachTheBodyObjectAndSurviveDestroysInOrder) {
    ground();
    // A body whose collider sits on a child: both objects hear the contact.
    SceneObject& body = object("Body", {-4, 1, 0});
    body.add<Rigidbody>();
    SceneObject& shell = body.addChild("Shell");
    shell.add<SphereCollider>(0.5f);
    listen(body);
    listen(shell);

    // Three balls land in the same step; the first one's hook deactivates
    // the second and destroys the third.
    struct Wrecker : Behaviour {
        SceneObject* deactivate = nullptr;
        SceneObject* destroy = nullptr;
        void onCollisionEnter(const Collision&) override {
            if (deactivate) deactivate->setActive(false);
            if (destroy) scene().destroy(*destroy);
            // Clearing both pointers makes the hook act once, so a later enter cannot touch the
            // destroyed object.
            deactivate = destroy = nullptr;
        }
    };
    Rigidbody& a = ball("A", {0, 1, 0});
    Rigidbody& b = ball("B", {2, 1, 0});
    Rigidbody& c = ball("C", {4, 1, 0});
    // Balls and body stand 2 or 4 units apart at the same height, so they meet the ground together
    // without touching each other.
    Wrecker& w = a.object().add<Wrecker>();
    listen(a.object());
    listen(b.object());
    listen(c.object());
    w.deactivate = &b.object();
    w.destroy = &c.object();
    step(40);

    const std::vector<std::string> firstEnters(log.begin(), log.begin() + 4);
    // The collider's own object is told before the body's object. B is missing because A's hook
    // deactivated it first, while C, though already marked for destruction, still hears its enter.
    EXPECT_EQ(firstEnters, (std::vector<std::string>{"Shell: collision enter Ground", "Body: collision enter Ground",
                                                     "A: collision enter Ground", "C: collision enter Ground"}));
    EXPECT_EQ(count("B: collision enter Ground"), 0);
    EXPECT_EQ(count("C: collision exit Ground"), 0);
    EXPECT_EQ(scene.findPath("C"), nullptr);
}

}  // namespace
}  // namespace tb::test
