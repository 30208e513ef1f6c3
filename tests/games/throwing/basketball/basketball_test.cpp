// Basketball: an aimed flick through the driver drops through the hoop and
// scores; the rim of spheres, a ball that comes back through the goal
// scoring again, the label following within a frame, and the reset.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "games/throwing/basketball/ballscript.h"
#include "games/throwing/basketball/goal_area.h"
#include "games/throwing/basketball/goal_hoop.h"
#include "games/throwing/basketball/score.h"
#include "games/throwing/basketball/template.h"
#include "games/throwing/basketball/throwball.h"
#include "tests/support/game_app.h"
#include "tests/support/game_scene.h"

namespace tb {
namespace {

using test::kFrame;
// A quick flick: five frames of movement.
constexpr double kFlickSeconds = 5.0 / 60.0;

// Runs the whole app instead of a bare scene, so the flick goes through the same input path as a
// player's finger and the results are read back by object path and field name.
TEST(BasketballDriverTest, AQuickFlickReleasedOverTheHoopScoresWithStarsAndACheer) {
    test::TempFolder temp;
    test::HubApp app{temp.path()};
    app.launch(9);
    app.seconds(1.0);
    const std::string copy = "Game 9 Basketball(Clone)";
    // The flick says something only if the thrower is in state 1 after the first second, so the
    // test stops here otherwise.
    ASSERT_EQ(app.get("Throwball", "state"), 1);
    // Both ends are worked out from where the objects appear on the screen, so the aim follows the
    // layout and not fixed pixels.
    app.swipe(app.screenOf(copy + "/ShotPoint"), app.screenOf(copy + "/GoalHoop/Ring"), kFlickSeconds);
    app.seconds(2.5);
    EXPECT_EQ(app.get("GoalArea", "score"), 1);
    EXPECT_EQ(app.find(copy + "/Canvas/HUD/ScorePanel/textScore")["object"]["exists"], true);
    // The label is read as well as the goal's own count, because the two are separate values: a
    // number in GoalArea and a string in the Text.
    EXPECT_EQ(app.send({{"cmd", "get"},
                        {"path", copy + "/Canvas/HUD/ScorePanel/textScore"},
                        {"component", "Text"},
                        {"field", "text"}})["value"],
              "1");
    EXPECT_EQ(app.find(copy + "/GoalHoop/win")["object"]["active"], true);
}

class BasketballTest : public ::testing::Test {
protected:
    BasketballTest() {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        copy = &scene.spawn(basketballTemplate("Game 9 Basketball"));
        scene.frame(kFrame);
        hoop = copy->find("GoalHoop");
        goal = copy->find("GoalHoop/GoalArea")->get<GoalArea>();
        score = copy->find("Score")->get<Score>();
    }
    void run(float seconds) { test::run(scene, seconds); }
    // A ball let go just above the goal volume, inside the rim.
    SceneObject& dropThroughTheGoal() {
        // kCentre is in the hoop's own space and is turned into a world position first; the 0.6 is
        // then added straight up in the world.
        const Vec3 rim = hoop->transform().transformPoint(GoalHoop::kCentre);
        SceneObject& ball = scene.spawn(basketballBallTemplate(), rim + Vec3{0.0f, 0.6f, 0.0f});
        ball.add<Ballscript>();
        return ball;
    }

    Scene scene;
    SceneObject* copy = nullptr;
    SceneObject* hoop = nullptr;
    GoalArea* goal = nullptr;
    Score* score = nullptr;
};

TEST_F(BasketballTest, TheRimIsTwelveSmallSpheresOnItsCircle) {
    const auto spheres = hoop->getAll<SphereCollider>();
    ASSERT_EQ(spheres.size(), 12u);
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        // Sphere i sits i * 30 degrees round the circle, starting at +z. For i = 0 the centre is
        // (0.088, 2.874, 2.155); for i = 3 the angle is 90 degrees and it is (1.134, 2.874,
        // 1.109).
        const float a = static_cast<float>(i) * 30.0f * 3.14159265f / 180.0f;
        EXPECT_FLOAT_EQ(spheres[i]->radius, 0.042f);
        EXPECT_NEAR(spheres[i]->center.x, 1.046f * std::sin(a) + 0.088f, 1e-5f) << i;
        EXPECT_NEAR(spheres[i]->center.y, 2.874f, 1e-5f) << i;
        EXPECT_NEAR(spheres[i]->center.z, 1.046f * std::cos(a) + 1.109f, 1e-5f) << i;
    }
}

TEST_F(BasketballTest, ABallBackThroughTheGoalScoresAgainAndTheLabelFollowsWithinAFrame) {
    SceneObject& ball = dropThroughTheGoal();
    run(0.6f);
    EXPECT_EQ(goal->score, 1);
    EXPECT_EQ(score->textScore->text, "1");
    EXPECT_TRUE(goal->win->activeSelf());
    EXPECT_TRUE(goal->win->get<AudioSource>()->isPlaying());
    EXPECT_TRUE(goal->psStar->isAlive());
    // The same ball comes back in from above.
    ball.transform().setPosition(hoop->transform().transformPoint(GoalHoop::kCentre) + Vec3{0.0f, 0.6f, 0.0f});
    // Without this the ball would begin its second drop with the speed left over from the first.
    ball.get<Rigidbody>()->setVelocity({});
    run(0.6f);
    EXPECT_EQ(goal->score, 2);
    EXPECT_EQ(score->textScore->text, "2");

    // No frame runs between the press and the two checks, so the reset has to clear both the count
    // and the label at once.
    score->PushedResetButton();
    EXPECT_EQ(goal->score, 0);
    EXPECT_EQ(score->textScore->text, "0");
    // A fresh ball must bring the label to 1; a 3 here would mean the old count had survived the
    // reset.
    dropThroughTheGoal();
    run(0.6f);
    EXPECT_EQ(score->textScore->text, "1");
}

TEST_F(BasketballTest, ABallOnTheFloorGoesThreeSecondsLaterWhileTheWaitingBallStays) {
    run(1.0f);
    Throwball* thrower = copy->find("Throwball")->get<Throwball>();
    SceneObject* waiting = thrower->objBall.get();
    ASSERT_NE(waiting, nullptr);
    SceneObject& dropped = scene.spawn(basketballBallTemplate(), {3.0f, 0.5f, 4.0f});
    dropped.add<Ballscript>();
    // The handle reads as null once the object is destroyed, so it can still be asked at the end,
    // when the plain reference may no longer be used.
    const Handle<SceneObject> handle = dropped;
    // The two checks stand on either side of the removal: 2.5 s after the drop the ball must still
    // exist, and at 3.7 s it must be gone. The margin leaves time for the short fall from 0.5
    // before the three seconds begin.
    run(2.5f);
    EXPECT_NE(handle.get(), nullptr);
    run(1.2f);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(thrower->objBall.get(), waiting);
}

}  // namespace
}  // namespace tb
