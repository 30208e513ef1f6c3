// Stone skipping: an aimed flick through the driver reaches the duck and
// scores; splashes alternate A, B, A per stone; a duck hit counts once; a
// stone held past the time-out makes way for the next at once; a stone
// that never meets water, ground or duck still lets the next one come; the
// duck keeps to its waypoints and a gone duck is replaced.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/physics3d/rigidbody.h"
#include "games/toys/stoneskipping/duck.h"
#include "games/toys/stoneskipping/stone_skipping_manager.h"
#include "games/toys/stoneskipping/stonescript.h"
#include "games/toys/stoneskipping/template.h"
#include "tests/support/game_app.h"
#include "tests/support/game_scene.h"

namespace tb {
namespace {

using test::kFrame;
// A quick flick: five frames of movement.
constexpr double kFlickSeconds = 5.0 / 60.0;

TEST(StoneSkippingDriverTest, AQuickFlickReleasedOverTheDuckHitsIt) {
    test::TempFolder temp;
    test::HubApp app{temp.path()};
    app.launch(24);
    app.seconds(1.0);
    const std::string copy = "Game 24 Stone Skipping(Clone)";
    // The duck paddles on the spot out on the water.
    const std::string duckPath = copy + "/maingame/Duck(Clone)";
    app.send({{"cmd", "set"}, {"path", duckPath}, {"component", "duck"}, {"field", "speed"}, {"value", 0.0}});
    app.app().scene().findPath(duckPath)->transform().setPosition({0.5f, 0.134f, 6.0f});
    app.step();
    ASSERT_EQ(app.get("StoneSkipping_manager", "state"), 1);
    app.swipe(app.screenOf(copy + "/ShotPoint"), app.screenOf(duckPath), kFlickSeconds);
    app.seconds(2.0);
    EXPECT_EQ(app.get("StoneSkipping_manager", "scorevalue"), 1);
    EXPECT_EQ(app.send({{"cmd", "get"},
                        {"path", copy + "/Canvas/HUD/ScorePanel/scoretxt"},
                        {"component", "Text"},
                        {"field", "text"}})["value"],
              "1");
    // The next stone waits in the hand.
    app.seconds(0.5);
    EXPECT_EQ(app.get("StoneSkipping_manager", "state"), 1);
}

class StoneSkippingTest : public ::testing::Test {
protected:
    StoneSkippingTest() {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        copy = &scene.spawn(stoneSkippingTemplate("Game 24 Stone Skipping"));
        scene.frame(kFrame);
        game = StoneSkipping_manager::instance.get();
        run(0.2f);
    }
    void run(float seconds) { test::run(scene, seconds); }
    // A thrown stone: out of the hand and moving.
    SceneObject& thrownStone(Vec3 at, Vec3 velocity) {
        SceneObject& stone = scene.spawn(game->ballTemplate, at, {}, game->maingame.get());
        stone.add<Stonescript>().isActive = true;
        stone.get<Rigidbody>()->setVelocity(velocity);
        return stone;
    }
    duck& theDuck() const { return *game->objduck->get<duck>(); }

    Scene scene;
    SceneObject* copy = nullptr;
    StoneSkipping_manager* game = nullptr;
};

TEST_F(StoneSkippingTest, SplashesAlternateFromAForEveryStone) {
    for (int stone = 0; stone < 2; ++stone) {
        SceneObject& s = thrownStone({-6.0f, 0.6f, 10.0f}, {0.0f, -4.0f, 6.0f});
        Stonescript& script = *s.get<Stonescript>();
        for (int i = 0; i < 60 && !script.watersplash; ++i) scene.frame(kFrame);
        EXPECT_TRUE(game->watersplashsound->isPlaying()) << "stone " << stone;
        EXPECT_FALSE(game->watersplashsound1->isPlaying()) << "stone " << stone;
        EXPECT_TRUE(game->WaterEffects->isAlive());
        s.transform().setPosition({-6.0f, 0.6f, 12.0f});  // out of the water, down again
        s.get<Rigidbody>()->setVelocity({0.0f, -4.0f, 0.0f});
        for (int i = 0; i < 60 && script.watersplash; ++i) scene.frame(kFrame);
        EXPECT_TRUE(game->watersplashsound1->isPlaying()) << "stone " << stone;
        run(1.5f);  // it sinks and goes
        game->watersplashsound->stop();
        game->watersplashsound1->stop();
    }
}

TEST_F(StoneSkippingTest, ADuckHitCountsOnceAndBringsTheNextStoneASecondLater) {
    theDuck().speed = 0.0f;
    const Vec3 duckAt{0.5f, 0.134f, 6.0f};
    game->objduck->transform().setPosition(duckAt);
    game->ballready = false;
    SceneObject& stone = thrownStone(duckAt + Vec3{0.0f, 0.3f, -1.2f}, {0.0f, 0.0f, 6.0f});
    run(0.3f);
    EXPECT_EQ(game->scorevalue, 1);
    EXPECT_EQ(game->scoretxt->text, "1");
    EXPECT_TRUE(game->ducksound->isPlaying());
    EXPECT_TRUE(theDuck().anim->getBool("duckhit"));
    EXPECT_NE(stone.tag(), "stone");
    // Through the duck again: no second point.
    stone.transform().setPosition(duckAt + Vec3{0.0f, 0.3f, -1.2f});
    run(0.1f);
    EXPECT_EQ(game->scorevalue, 1);
    run(1.0f);
    EXPECT_TRUE(game->ballready);
    EXPECT_FALSE(theDuck().anim->getBool("duckhit"));
}

TEST_F(StoneSkippingTest, AStoneHeldPastTheTimeOutIsDiscardedAndTheNextComesAtOnce) {
    SceneObject* held = game->objBall.get();
    ASSERT_NE(held, nullptr);
    const Vec3 s = game->cameraForShooter->worldToScreenPoint(held->transform().position());
    scene.input().setFinger(0, TouchPhase::Began, {s.x, s.y});
    scene.frame(kFrame);
    scene.input().setFinger(0, TouchPhase::Moved, {s.x + 10.0f, s.y + 10.0f});
    scene.frame(kFrame);
    ASSERT_EQ(game->state, ShotState::DirectionAndPower);
    scene.frame(kFrame);
    EXPECT_FALSE(game->ballready);
    run(5.2f);
    EXPECT_TRUE(game->ballready);
    run(0.1f);
    ASSERT_NE(game->objBall.get(), nullptr);
    EXPECT_NE(game->objBall.get(), held);
    scene.input().setFinger(0, TouchPhase::Ended, {s.x + 10.0f, s.y + 10.0f});
    scene.frame(kFrame);
}

TEST_F(StoneSkippingTest, AStoneThatMeetsNothingStillLetsTheNextCome) {
    game->ballready = false;
    // Far beyond the pond it falls past the kill depth.
    thrownStone({200.0f, 2.0f, 0.0f}, {});
    run(2.0f);
    EXPECT_TRUE(game->ballready);
    // Floating without gravity, it runs out of flight time.
    game->ballready = false;
    SceneObject& floating = thrownStone({200.0f, 2.0f, 0.0f}, {});
    floating.get<Rigidbody>()->useGravity = false;
    const Handle<SceneObject> handle = floating;
    run(7.0f);
    EXPECT_FALSE(game->ballready);
    run(1.5f);
    EXPECT_TRUE(game->ballready);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(StoneSkippingTest, TheDuckSwimsFromWaypointToWaypointAndComesBackWhenGone) {
    const auto onAWaypoint = [&](Vec3 p) {
        for (const auto& point : game->duckpoints)
            if (length(point->transform().position() - p) < 1e-3f) return true;
        return false;
    };
    int reached = 0;
    for (int i = 0; i < 60 * 40; ++i) {
        const SceneObject* goal = theDuck().target.get();
        ASSERT_NE(goal, nullptr);
        scene.frame(kFrame);
        if (onAWaypoint(game->objduck->transform().position())) ++reached;
    }
    EXPECT_GT(reached, 2);
    scene.destroy(*game->objduck);
    scene.frame(kFrame);
    scene.frame(kFrame);
    ASSERT_NE(game->objduck.get(), nullptr);
    const Vec3 born = game->objduck->transform().position();
    EXPECT_FLOAT_EQ(born.y, 0.134f);
    EXPECT_FLOAT_EQ(born.z, 0.0f);
    EXPECT_GE(born.x, -1.5f);
    EXPECT_LE(born.x, 2.5f);
}

}  // namespace
}  // namespace tb
