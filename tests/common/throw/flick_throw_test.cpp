// The flick throw: the power a flick of each length gives in both throw
// styles, the lifted direction with its guard at zero power, and the cycle
// (press, first movement, lift or time-out, holding still) on a small scene.
#include <gtest/gtest.h>

#include <cmath>

#include "common/throw/flick_ball.h"
#include "common/throw/flick_power.h"
#include "common/throw/flick_thrower.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"

namespace tb {
namespace {

// The steep style's slope: its power passes zero at 0.2 + 0.35 * 12 / 45 s.
constexpr float kSteep = 5.0f;

struct SpeedCase {
    const char* style;
    float slope;
    float speedScale;
    float elapsed;
    float speed;
};

TEST(FlickPowerTest, ChargeTimeGivesTheSpeedOfEachStyle) {
    const SpeedCase cases[] = {
        // The linear slope: full power up to 0.2 s, the least from 0.55 s.
        {"linear", 1.0f, 1.0f, 0.0f, 12.0f},
        {"linear", 1.0f, 1.0f, 0.1f, 12.0f},
        {"linear", 1.0f, 1.0f, 0.2f, 12.0f},
        {"linear", 1.0f, 1.0f, 0.375f, 7.5f},
        {"linear", 1.0f, 1.0f, 0.55f, 3.0f},
        {"linear", 1.0f, 1.0f, 3.0f, 3.0f},
        // The steep slope, slowed for the ball toss and sped up for stones:
        // through zero, below it, and back to the least power after 0.55 s.
        {"toss", kSteep, 1.0f / 1.7f, 0.1f, 12.0f / 1.7f},
        {"toss", kSteep, 1.0f / 1.7f, 0.2f + 0.35f * 12.0f / 45.0f, 0.0f},
        {"toss", kSteep, 1.0f / 1.7f, 0.55f, -33.0f / 1.7f},
        {"toss", kSteep, 1.0f / 1.7f, 0.6f, 3.0f / 1.7f},
        {"stones", kSteep, 1.5f, 0.15f, 18.0f},
        {"stones", kSteep, 1.5f, 0.375f, (12.0f - 5.0f * 0.5f * 9.0f) * 1.5f},
        {"stones", kSteep, 1.5f, 1.0f, 4.5f},
    };
    for (const SpeedCase& c : cases) {
        const FlickPower power{3.0f, 12.0f, 0.2f, 0.55f, c.slope};
        EXPECT_NEAR(power.at(c.elapsed) * c.speedScale, c.speed, 1e-4f) << c.style << " at " << c.elapsed << " s";
    }
}

TEST(FlickPowerTest, EqualTimeBoundsThrowAtFullPower) {
    EXPECT_FLOAT_EQ((FlickPower{3.0f, 12.0f, 0.3f, 0.3f, 1.0f}.at(0.3f)), 12.0f);
}

TEST(FlickDirectionTest, LiftsByOffsetOverPowerAndCountsTheOriginAsAsked) {
    const Vec3 lifted = flickDirection({0, 0, 10}, {0, 0, 0}, 10.0f, 100.0f);
    EXPECT_NEAR(lifted.y, 10.0f / std::sqrt(200.0f), 1e-5f);
    EXPECT_NEAR(lifted.z, 10.0f / std::sqrt(200.0f), 1e-5f);
    // Taken four times, a shot point at (0, 1, 0) aims four units lower.
    const Vec3 fourfold = flickDirection({0, 4, 3}, {0, 1, 0}, 100.0f, 0.0f, 4.0f);
    EXPECT_NEAR(fourfold.y, 0.0f, 1e-6f);
    EXPECT_NEAR(fourfold.z, 1.0f, 1e-6f);
}

TEST(FlickDirectionTest, ZeroPowerLiftsNothingAndNothingIsNaN) {
    for (float power : {0.0f, -0.0f, 1e-6f, -1e-6f}) {
        const Vec3 d = flickDirection({3, 0, 4}, {}, power, 100.0f);
        EXPECT_NEAR(d.x, 0.6f, 1e-6f) << power;
        EXPECT_NEAR(d.z, 0.8f, 1e-6f) << power;
        EXPECT_EQ(d.y, 0.0f) << power;
    }
    EXPECT_EQ(flickDirection({1, 2, 3}, {1, 2, 3}, 0.0f, 100.0f), (Vec3{}));
}

// A ball of its own, and a thrower that makes one at the throwing point
// whenever there is none, in the steep style with the ball held still.
class TestBall : public FlickBall {};

class TestThrower : public FlickThrower {
public:
    TestThrower() : FlickThrower(FlickStyle{kSteep, 1.0f, 2.0f, true}) {}
    static void reflect(Reflection<TestThrower>& r) { reflectShot(r, "ballBody"); }
    int made = 0, timeouts = 0, releases = 0;

protected:
    SceneObject* makeBall() override {
        ++made;
        SceneObject& ball = scene().createObject("Ball");
        ball.transform().setPosition(shotPoint->position() + Vec3{0, 0.1f, 0});
        ball.add<SphereCollider>(0.5f);
        ball.add<Rigidbody>();
        ball.add<TestBall>();
        return &ball;
    }
    void afterRelease() override { ++releases; }
    void afterTimeout() override { ++timeouts; }
};

class FlickThrowerTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        scene.screen().width = 1000;
        scene.screen().height = 1000;
        SceneObject& eye = scene.createObject("Camera");
        eye.transform().setPosition({0, 0, -10});
        camera = &eye.add<Camera>();
        SceneObject& point = scene.createObject("ShotPoint");
        point.transform().setPosition({0, 0, 0});
        thrower = &scene.createObject("Thrower").add<TestThrower>();
        thrower->cameraForShooter = camera;
        thrower->shotPoint = point.transform();
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.frame(kFrame);
    }
    Vec2 ballOnScreen() const {
        const Vec3 s = camera->worldToScreenPoint(thrower->objBall->transform().position());
        return {s.x, s.y};
    }
    void finger(TouchPhase phase, Vec2 at) {
        scene.input().setFinger(0, phase, at);
        frames(1);
    }

    Scene scene;
    Camera* camera = nullptr;
    TestThrower* thrower = nullptr;
};

TEST_F(FlickThrowerTest, AFlickFromTheBallThrowsItTowardsTheLiftAtTheSpeedOfItsLength) {
    ASSERT_EQ(thrower->state, ShotState::Ready);
    EXPECT_EQ(thrower->objBall->transform().position(), (Vec3{}));
    const Vec2 at = ballOnScreen();
    finger(TouchPhase::Began, at);
    EXPECT_TRUE(thrower->objBall->get<FlickBall>()->isActive);
    // Held without moving: still waiting, the clock not started.
    frames(30);
    EXPECT_EQ(thrower->state, ShotState::Ready);
    const Vec2 lift = at + Vec2{120.0f, 200.0f};
    finger(TouchPhase::Moved, at + Vec2{60.0f, 100.0f});
    ASSERT_EQ(thrower->state, ShotState::DirectionAndPower);
    finger(TouchPhase::Moved, lift);
    Rigidbody* body = thrower->ballBody.get();
    SceneObject* thrown = thrower->objBall.get();
    finger(TouchPhase::Ended, lift);

    EXPECT_EQ(thrower->releases, 1);
    EXPECT_EQ(thrower->objBall.get(), nullptr);
    EXPECT_FLOAT_EQ(thrower->shotPower, 24.0f);  // full power, doubled by the style
    const Vec3 aim = camera->screenToWorldPoint({lift.x, lift.y, 12.0f});
    const Vec3 expected = flickDirection(aim, {}, 12.0f, 100.0f);
    EXPECT_NEAR(length(thrower->direction - expected), 0.0f, 1e-5f);
    EXPECT_GT(body->velocity().x, 0.0f);
    EXPECT_GT(body->velocity().y, 0.0f);
    EXPECT_TRUE(thrown->get<FlickBall>()->isActive);
    // The next ball comes at once, and the thrown one cannot be grabbed again.
    frames(1);
    EXPECT_EQ(thrower->made, 2);
    EXPECT_NE(thrower->objBall.get(), thrown);
}

TEST_F(FlickThrowerTest, AMovedBallHeldPastTheTimeOutIsRemovedWhileItWaitsHeldStill) {
    const Handle<SceneObject> first = thrower->objBall;
    const Vec2 at = ballOnScreen();
    finger(TouchPhase::Began, at);
    finger(TouchPhase::Moved, at + Vec2{5.0f, 5.0f});
    frames(60);
    // Held: gravity does not move it while it waits.
    EXPECT_EQ(first->transform().position(), (Vec3{}));
    frames(5 * 60);
    EXPECT_EQ(thrower->timeouts, 1);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_NE(thrower->objBall.get(), nullptr);
}

TEST_F(FlickThrowerTest, APressBesideTheBallGrabsNothing) {
    finger(TouchPhase::Began, ballOnScreen() + Vec2{300.0f, 0.0f});
    EXPECT_LT(thrower->touchPos.x, 0.0f);
    finger(TouchPhase::Moved, ballOnScreen() + Vec2{320.0f, 40.0f});
    EXPECT_EQ(thrower->state, ShotState::Ready);
}

}  // namespace
}  // namespace tb
