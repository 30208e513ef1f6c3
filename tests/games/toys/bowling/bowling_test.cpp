// Bowling: the set on the lane, the swipe that bowls (its threshold, its
// curve, a second push), the slide on the start line, pins counted once and
// the success with all ten, the end of a set (once, however often the ball
// crosses the zone), the rolling sound, and a strike through the driver.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/physics3d/rigidbody.h"
#include "tests/support/game_scene.h"
#include "tests/support/scene_driver.h"
#include "games/toys/bowling/ball_controller.h"
#include "games/toys/bowling/bowling_game_manager.h"
#include "games/toys/bowling/template.h"

namespace tb {
namespace {

// Drives the game through synthetic touches and by placing bodies directly, then reads the
// manager's public fields. Each test builds its own scene, so counts and pins never carry over
// from one test to the next. Touch tests go from a swipe to the ball's body; pin and end-zone
// tests skip the throw and move the pins or the ball by hand, which keeps them independent of how
// a ball happens to roll. The last test joins both halves, bowling real balls until the counts
// report a strike.
constexpr const char* kCopy = "Game 12 Bowling(Clone)";

// The manager is fetched only after one frame has run, so a test starts with the set already on
// the lane.
struct BowlingGame {
    BowlingGame() {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        scene.spawn(bowlingTemplate("Game 12 Bowling"));
        test::step(scene, 1);
        manager = BowlingGameManager::instance.get();
    }
    SceneObject& ball() const { return manager->rigidBody->object(); }
    // Pins are numbered from 1, so pin(1) is child 0. The lookup goes through the manager each
    // time because a finished set is destroyed and replaced.
    SceneObject& pin(int n) const { return manager->inspins->child(n - 1); }
    void swipe(Vec2 from, Vec2 to) {
        test::touch(scene, TouchPhase::Began, from);
        test::touch(scene, TouchPhase::Moved, (from + to) * 0.5f);
        test::touch(scene, TouchPhase::Ended, to);
    }
    // Lays the pin on its side on the lane, where its head meets the boards.
    void knockDown(int n) {
        SceneObject& p = pin(n);
        p.transform().setRotation(angleAxis(90.0f, Vec3::forward()));
        // The shift starts from the pin's current place, so a second call on the same pin moves it
        // a further 0.2.
        p.transform().setPosition({p.transform().position().x + 0.2f, 0.065f, p.transform().position().z});
        test::step(scene, 2);
    }
    int sets() const {
        int n = 0;
        for (const auto& child : manager->maingame->object().children()) n += child->name() == "Pins(Clone)" ? 1 : 0;
        return n;
    }

    Scene scene;
    BowlingGameManager* manager = nullptr;
};

TEST(Bowling, TheGameOpensOnAFreshSetWithBothCountsAtZero) {
    BowlingGame game;
    EXPECT_EQ(game.manager->pinscounttext->text, "Pins: 0");
    EXPECT_EQ(game.manager->succestext->text, "Success: 0");
    EXPECT_TRUE(game.manager->rigidBody->isKinematic);
    EXPECT_EQ(game.manager->inspins->childCount(), 10);
    EXPECT_TRUE(game.manager->ballrolling->object().activeSelf());
    // A second of physics shows that pins settling on the lane are not taken for fallen ones.
    test::run(game.scene, 1.0f);
    EXPECT_EQ(game.manager->countpins, 0);  // the pins stand
}

TEST(Bowling, ASwipeOfMoreThanAHundredPixelsBowlsAlongItsCurve) {
    // The threshold is on vertical travel and is exclusive: exactly 100 pixels does not bowl, nor
    // does (160, 90), though it is about 184 pixels long. Sideways travel counts at 0.15, so 200
    // across and 400 up gives (30, 400), a direction of about (0.075, 0.997).
    struct Case {
        Vec2 from, to;
        bool bowls;
        Vec3 direction;
    } cases[] = {
        {{540, 500}, {540, 600}, false, {}},
        {{540, 500}, {700, 590}, false, {}},
        {{540, 500}, {540, 900}, true, {0, 0, 1}},
        {{540, 900}, {540, 500}, true, {0, 0, 1}},  // down the screen bowls forward too
        {{540, 500}, {740, 900}, true, normalized(Vec3{200 * 0.15f, 0, 400})},
    };
    for (const Case& c : cases) {
        BowlingGame game;
        game.swipe(c.from, c.to);
        Rigidbody& body = *game.manager->rigidBody;
        EXPECT_EQ(body.isKinematic, !c.bowls) << c.to.x << "," << c.to.y;
        if (!c.bowls) continue;
        const Vec3 v = body.velocity();
        EXPECT_NEAR(v.x, c.direction.x * game.manager->speed, 0.3f);
        EXPECT_NEAR(v.z, c.direction.z * game.manager->speed, 0.3f);
        EXPECT_FLOAT_EQ(body.maxAngularVelocity, 24.0f);
    }
}

TEST(Bowling, ASecondSwipeSpeedsTheRollingBallUp) {
    BowlingGame game;
    game.swipe({540, 500}, {540, 900});
    test::step(game.scene, 5);
    const float first = game.manager->rigidBody->velocity().z;
    game.swipe({540, 500}, {540, 900});
    // The push must add to the present velocity; one that merely set it again would leave the ball
    // near its first speed and fail here.
    EXPECT_GT(game.manager->rigidBody->velocity().z, first + 0.8f * game.manager->speed);
}

TEST(Bowling, TheBallSlidesOnTheStartLineWithinTheLaneAndTheBand) {
    BowlingGame game;
    const Vec3 start = game.ball().transform().position();
    Vec2 at = test::screenOf(game.scene, start);
    test::touch(game.scene, TouchPhase::Began, at);
    for (int i = 0; i < 10; ++i) test::touch(game.scene, TouchPhase::Moved, at = at + Vec2{60.0f, 0.0f});
    EXPECT_FLOAT_EQ(game.ball().transform().position().x, 0.5f);
    // Twenty moves of 60 pixels undo the 600 to the right and go 600 past the start, enough to
    // reach the other limit.
    for (int i = 0; i < 20; ++i) test::touch(game.scene, TouchPhase::Moved, at = at + Vec2{-60.0f, 0.0f});
    EXPECT_FLOAT_EQ(game.ball().transform().position().x, -0.5f);
    test::touch(game.scene, TouchPhase::Moved, at = at + Vec2{200.0f, 40.0f});  // out of the band: it stays
    EXPECT_FLOAT_EQ(game.ball().transform().position().x, -0.5f);
    EXPECT_EQ(game.ball().transform().position().z, start.z);
    test::touch(game.scene, TouchPhase::Ended, at);
    // The finger ends only 40 pixels above where it began, under the bowling threshold, although
    // it is 400 pixels to the side.
    EXPECT_TRUE(game.manager->rigidBody->isKinematic);  // a slide is no bowl
}

TEST(Bowling, PinsCountOnceAndAllTenMakeASuccess) {
    BowlingGame game;
    game.knockDown(1);
    game.knockDown(1);
    EXPECT_EQ(game.manager->countpins, 1);
    for (int n = 2; n <= 9; ++n) game.knockDown(n);
    EXPECT_EQ(game.manager->pinscounttext->text, "Pins: 9");
    EXPECT_EQ(game.manager->successcounter, 0);
    game.knockDown(10);
    EXPECT_EQ(game.manager->countpins, 10);
    EXPECT_EQ(game.manager->succestext->text, "Success: 1");
    EXPECT_TRUE(game.manager->strikeBanner->activeSelf());
}

TEST(Bowling, TheEndZoneEndsTheSetOnceAndAFreshSetFollows) {
    BowlingGame game;
    game.knockDown(3);
    SceneObject& ball = game.ball();
    // A handle reads as null once its object is destroyed, so it can be checked after the set is
    // gone.
    const Handle<SceneObject> oldPins = game.manager->inspins;
    Rigidbody& body = *game.manager->rigidBody;
    body.isKinematic = false;
    // Without gravity the ball does not drop away from the spots where it is placed below.
    body.useGravity = false;
    for (int pass = 0; pass < 2; ++pass) {  // in, out and in again
        ball.transform().setPosition({0.0f, -0.3f, 8.1f});
        test::step(game.scene, 3);
        ball.transform().setPosition({0.0f, 1.5f, 4.0f});
        test::step(game.scene, 3);
    }
    EXPECT_FALSE(game.manager->ballrolling->object().activeSelf());
    test::run(game.scene, 2.3f);
    EXPECT_EQ(oldPins.get(), nullptr);
    EXPECT_EQ(game.sets(), 1);
    EXPECT_EQ(game.manager->maingame->object().childCount(), 2);
    EXPECT_EQ(game.manager->countpins, 0);
    EXPECT_TRUE(game.manager->rigidBody->isKinematic);
    EXPECT_TRUE(game.manager->ballrolling->object().activeSelf());
    // The extra wait would reveal a second replacement set off by the second crossing and arriving
    // late.
    test::run(game.scene, 3.0f);
    EXPECT_EQ(game.sets(), 1);
}

TEST(Bowling, TheRollingSoundFollowsTheBallsSpeed) {
    BowlingGame game;
    Rigidbody& body = *game.manager->rigidBody;
    body.isKinematic = false;
    body.useGravity = false;
    body.setVelocity({0, 0, 10});
    test::step(game.scene, 2);
    EXPECT_NEAR(game.manager->ballrolling->volume(), 0.5f, 0.05f);
    body.setVelocity({0, 0, 40});
    // If volume kept growing at the rate seen at speed 10, it would be 2 here, so this checks the
    // cap at 1.
    test::step(game.scene, 2);
    EXPECT_FLOAT_EQ(game.manager->ballrolling->volume(), 1.0f);
}

// A player bowls set after set, aiming a little right of the head pin, until
// a strike; the strike shows in both counts.
TEST(Bowling, AStrikeCountedThroughTheDriver) {
    BowlingGame game;
    test::SceneDriver driver(game.scene);
    const auto count = [&](const char* field) { return driver.get("BowlingGameManager", field).get<int>(); };
    int best = 0;
    for (int set = 0; set < 6 && count("successcounter") == 0; ++set) {
        const Vec2 ball = test::screenOf(game.ball());
        // The sets aim 0, 10, 20, 30, 0 and 10 pixels aside. This swipe has no vertical travel, so
        // it can only slide the ball; the next one, 800 pixels up, bowls it.
        const Vec2 aside = ball + Vec2{10.0f * static_cast<float>(set % 4), 0.0f};
        driver.ok({{"cmd", "swipe"}, {"from", {ball.x, ball.y}}, {"to", {aside.x, aside.y}}, {"seconds", 0.15}});
        driver.ok({{"cmd", "swipe"}, {"from", {540, 400}}, {"to", {540, 1200}}, {"seconds", 0.25}});
        // Up to 240 frames are watched in steps of 6, ending early on a strike.
        for (int i = 0; i < 40 && count("successcounter") == 0; ++i) {
            driver.step(6);
            best = std::max(best, count("countpins"));
        }
        // Leaves time for the fresh set to replace the old one before the next aim.
        driver.seconds(2.5);
    }
    ASSERT_EQ(count("successcounter"), 1) << "most pins down in one set: " << best;
    EXPECT_EQ(driver.get("Text", "text", std::string(kCopy) + "/Canvas/HUD/succestext Panel/succestext"), "Success: 1");
}

}  // namespace
}  // namespace tb
