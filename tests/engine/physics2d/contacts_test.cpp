// Contact hooks: enter, stay and exit for collisions and triggers, the
// pairs Box2D does not report, and hooks that change the scene.
#include <cmath>
#include <optional>

#include "tests/engine/physics2d/physics2d_test_support.h"

namespace tb::test {
namespace {

class ContactsTest : public Physics2DTest {
protected:
    // A trigger box at the origin on a body of the given type (or none).
    HookLog& trigger(std::optional<RigidbodyType2D> type) {
        SceneObject& o = object("Trigger", {0, 0});
        o.add<BoxCollider2D>(Vec2{2, 2}).isTrigger = true;
        if (type) o.add<Rigidbody2D>().bodyType = *type;
        return o.add<HookLog>();
    }
};

TEST_F(ContactsTest, CollisionEntersOnceStaysEveryStepAndExitsWhenApart) {
    floor();
    Rigidbody2D& ball = object("Ball", {0, 2}).add<Rigidbody2D>();
    ball.object().add<CircleCollider2D>(0.5f);
    HookLog& log = ball.object().add<HookLog>();
    step(60);
    ASSERT_EQ(log.count("collisionEnter Floor"), 1);
    EXPECT_GT(log.count("collisionStay Floor"), 10);
    EXPECT_EQ(log.entries.back(), "collisionStay Floor");

    const Collision2D& hit = log.collisions.front();
    EXPECT_EQ(hit.otherCollider.get(), ball.object().get<Collider2D>());
    EXPECT_EQ(hit.otherRigidbody.get(), &ball);
    EXPECT_EQ(hit.rigidbody.get(), nullptr);  // the floor is static
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-4f);  // from the floor to the ball
    EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.05f);
    // Taken before the solver stopped the ball: about sqrt(2 g h), h = 1.5.
    EXPECT_NEAR(hit.relativeVelocity.y, std::sqrt(2.0f * 9.81f * 1.5f), 0.4f);

    ball.setVelocity({0, 8});
    step(10);
    EXPECT_EQ(log.count("collisionExit Floor"), 1);
    EXPECT_EQ(log.entries.back(), "collisionExit Floor");
}

TEST_F(ContactsTest, AListenerTakingARemovedComponentsPlaceHearsTheContact) {
    floor();
    SceneObject& ball = object("Ball", {0, 1});
    ball.add<Rigidbody2D>();
    ball.add<CircleCollider2D>(0.5f);
    CircleCollider2D& sensor = ball.add<CircleCollider2D>(0.1f);
    sensor.isTrigger = true;
    step(60);
    scene.destroy(sensor);
    step();
    // As many components as before, but one of them now hears contacts.
    HookLog& log = ball.add<HookLog>();
    step(5);
    EXPECT_EQ(log.count("collisionEnter Floor"), 1);
    EXPECT_GE(log.count("collisionStay Floor"), 4);
}

TEST_F(ContactsTest, TriggerPairsOfEveryBodyKindEnterStayAndExit) {
    struct Case {
        const char* name;
        std::optional<RigidbodyType2D> triggerBody;
        std::optional<RigidbodyType2D> visitorBody;
    };
    const Case cases[] = {
        {"static trigger, dynamic visitor", std::nullopt, RigidbodyType2D::Dynamic},
        {"kinematic trigger, static collider", RigidbodyType2D::Kinematic, std::nullopt},
        {"static trigger, kinematic collider", std::nullopt, RigidbodyType2D::Kinematic},
        {"kinematic trigger, kinematic collider", RigidbodyType2D::Kinematic, RigidbodyType2D::Kinematic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HookLog& log = trigger(c.triggerBody);
        SceneObject& visitor = object("Visitor", {0.5f, 0});
        visitor.add<CircleCollider2D>(0.5f);
        if (c.visitorBody) visitor.add<Rigidbody2D>().bodyType = *c.visitorBody;
        scene.environment().gravity2d = {};
        HookLog& visitorLog = visitor.add<HookLog>();
        step(3);
        EXPECT_EQ(log.entries, (std::vector<std::string>{"triggerEnter Visitor", "triggerStay Visitor",
                                                         "triggerStay Visitor"}));
        EXPECT_EQ(visitorLog.count("triggerEnter Trigger"), 1);
        visitor.transform().setPosition({5, 0, 0});
        step(2);
        EXPECT_EQ(log.entries.back(), "triggerExit Visitor");
        EXPECT_EQ(log.count("triggerExit Visitor"), 1);
        scene.destroy(log.object());
        scene.destroy(visitor);
        step();
    }
}

TEST_F(ContactsTest, LeavingTheWorldGivesNoExitAndComingBackEntersAgain) {
    HookLog& log = trigger(std::nullopt);
    SceneObject& a = object("Destroyed", {0, 0});
    a.add<CircleCollider2D>(0.5f);
    a.add<Rigidbody2D>().gravityScale = 0.0f;
    SceneObject& b = object("Deactivated", {0.5f, 0});
    b.add<CircleCollider2D>(0.5f);
    b.add<Rigidbody2D>().gravityScale = 0.0f;
    SceneObject& c = object("Disabled", {-0.5f, 0});
    CircleCollider2D& cShape = c.add<CircleCollider2D>(0.5f);
    c.add<Rigidbody2D>().gravityScale = 0.0f;
    step();
    ASSERT_EQ(log.entries.size(), 3u);
    log.entries.clear();

    scene.destroy(a);
    b.setActive(false);
    cShape.setEnabled(false);
    step();  // the destroyed object goes at the end of this frame
    step();
    for (const std::string& e : log.entries) EXPECT_EQ(e.find("Exit"), std::string::npos) << e;
    log.entries.clear();
    step();
    EXPECT_EQ(log.entries, std::vector<std::string>{});

    b.setActive(true);
    step();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"triggerEnter Deactivated"}));
}

TEST_F(ContactsTest, SpawnedOverlappingGetsAnEnterAndHooksMayDestroyAnything) {
    // Whatever enters the trigger destroys itself, its neighbour and the
    // trigger, and deactivates the trigger's object, all within delivery.
    class Wrecker : public Behaviour {
    public:
        void onTriggerEnter2D(Collider2D& other) override {
            ++hits;
            scene().destroy(other.object());
            object().setActive(false);
            if (SceneObject* n = scene().find("Neighbour")) scene().destroy(*n);
        }
        int hits = 0;
    };
    HookLog& log = trigger(std::nullopt);
    Wrecker& wrecker = log.object().add<Wrecker>();
    const Template crate("Crate", [](SceneObject& root) {
        root.add<BoxCollider2D>();
        root.add<Rigidbody2D>().gravityScale = 0.0f;
        root.addChild("Neighbour").add<CircleCollider2D>(0.3f);
    });
    scene.spawn(crate, {0.5f, 0, 0});
    scene.spawn(crate, {-0.5f, 0, 0});
    step();
    EXPECT_EQ(wrecker.hits, 1);  // the object went inactive during the first
    EXPECT_FALSE(log.object().activeInHierarchy());
    step(2);
    int crates = 0;
    for (const auto& top : scene.roots()) crates += top->name() == "Crate(Clone)";
    EXPECT_EQ(crates, 1);  // the first crate to enter went
}

TEST_F(ContactsTest, BehavioursOfTheBodyHearTheirChildColliders) {
    floor();
    SceneObject& cart = object("Cart", {0, 1});
    cart.add<Rigidbody2D>();
    HookLog& cartLog = cart.add<HookLog>();
    SceneObject& wheel = object("Wheel", {0.5f, -0.5f}, &cart);
    wheel.transform().setLocalPosition({0.5f, -0.5f, 0});
    wheel.add<CircleCollider2D>(0.25f);
    HookLog& wheelLog = wheel.add<HookLog>();
    step(40);
    EXPECT_EQ(cartLog.count("collisionEnter Floor"), 1);
    EXPECT_EQ(wheelLog.count("collisionEnter Floor"), 1);
    EXPECT_EQ(wheel.get<Collider2D>()->attachedRigidbody(), cart.get<Rigidbody2D>());
    EXPECT_NEAR(wheel.transform().position().y, 0.25f, 0.02f);  // the wheel holds the cart up
    EXPECT_NEAR(cart.transform().position().y, 0.75f, 0.02f);
}

TEST_F(ContactsTest, AColliderMovedToAnotherParentJoinsTheBodyThere) {
    floor();
    SceneObject& cart = object("Cart", {0, 2});
    cart.add<Rigidbody2D>().gravityScale = 0.0f;
    SceneObject& wheel = object("Wheel", {3, 2});
    wheel.add<CircleCollider2D>(0.25f);
    step();

    // Under the cart the wheel is the cart's shape: the cart lands on it.
    wheel.setParent(&cart);
    wheel.transform().setLocalPosition({0, 0, 0});
    cart.get<Rigidbody2D>()->gravityScale = 1.0f;
    step(60);
    EXPECT_NEAR(cart.transform().position().y, 0.25f, 0.02f);

    // Taken off again, the wheel stays as a static shape and the cart falls through the floor.
    wheel.setParent(nullptr);
    step(30);
    EXPECT_LT(cart.transform().position().y, 0.0f);
    EXPECT_NEAR(wheel.transform().position().y, 0.25f, 0.02f);
}

}  // namespace
}  // namespace tb::test
