// Darts: the board's scoring, and the dart grabbed, pulled, thrown, stuck
// and returned through touches.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "games/toys/darts/dart_manager.h"
#include "games/toys/darts/rules/dartboard.h"
#include "games/toys/darts/template.h"
#include "tests/support/game_scene.h"

namespace tb {
namespace {

TEST(Dartboard, ScoresEveryRingAndSector) {
    struct Case {
        float x, y;
        int points;
        const char* call;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 50, "BULL"}, {0.0f, 0.07f, 25, "25"},  {0.0f, 0.5f, 20, "20"}, {0.0f, 0.6f, 60, "T20"},
        {0.0f, 0.98f, 40, "D20"}, {0.0f, -0.6f, 9, "T3"},   {0.5f, 0.0f, 6, "6"},   {-0.98f, 0.0f, 22, "D11"},
        {0.35f, 0.35f, 4, "4"},   {0.0f, 1.01f, 0, "MISS"}, {NAN, 0.0f, 0, "MISS"},
    };
    for (const Case& c : cases) {
        const darts::Throw t = darts::scoreAt(c.x, c.y);
        EXPECT_EQ(t.points, c.points) << c.x << "," << c.y;
        EXPECT_EQ(t.call(), c.call) << c.x << "," << c.y;
    }
    // Each sector spans 18 degrees centred on its number's direction.
    EXPECT_EQ(darts::sectorAt(8.9f), 20);
    EXPECT_EQ(darts::sectorAt(9.1f), 1);
    EXPECT_EQ(darts::sectorAt(-9.1f), 5);
    EXPECT_EQ(darts::sectorAt(180.0f), 3);
}

class DartsTest : public ::testing::Test, public test::GameScene {
protected:
    void SetUp() override {
        spawn(dartsTemplate("Game 11 Darts"));
        game = DartManager::instance.get();
        ASSERT_NE(game, nullptr);
        dartScreen = screenOf(game->dart->transform().position() + game->dart->transform().forward() * -0.5f);
    }
    // A pull from the dart by `pixels` down (and `sideways` to the right) over `duration` seconds.
    void pull(float pixels, float sideways = 0.0f, float duration = 0.15f) {
        swipe(dartScreen, {dartScreen.x + sideways, dartScreen.y - pixels}, duration);
    }
    Vec3 dartAt() const { return game->dart->transform().position(); }
    bool atRest() const { return length(dartAt() - game->initialPosition) < 1e-4f; }

    DartManager* game = nullptr;
    Vec2 dartScreen;
};

TEST_F(DartsTest, AQuickPullThrowsTheDartWhichSticksScoresAndComesBack) {
    pull(700.0f);
    EXPECT_TRUE(game->isLaunching);
    send({{"cmd", "step"}, {"seconds", 0.7}});
    EXPECT_FALSE(game->isLaunching);
    EXPECT_NEAR(dartAt().z, game->target->position().z, 1e-3f);
    EXPECT_NEAR(dartAt().y, game->target->position().y, 1e-3f);
    EXPECT_TRUE(game->trail->object().activeSelf());
    EXPECT_TRUE(game->scoreCard->activeSelf());
    EXPECT_FALSE(game->scoreText->text.empty());
    EXPECT_EQ(send({{"cmd", "get"}, {"component", "DartManager"}, {"field", "isLaunching"}})["value"], false);
    send({{"cmd", "step"}, {"seconds", 0.75}});
    EXPECT_TRUE(atRest());
    EXPECT_FALSE(game->trail->object().activeSelf());
}

TEST_F(DartsTest, SlowShortAndTwoFingerPullsThrowNothing) {
    pull(700.0f, 0.0f, 0.7f);  // held too long
    EXPECT_FALSE(game->isLaunching);
    pull(100.0f);  // shorter than a unit
    EXPECT_FALSE(game->isLaunching);
    // A second finger down while the first lets go.
    send({{"cmd", "touch"}, {"finger", 0}, {"phase", "began"}, {"x", dartScreen.x}, {"y", dartScreen.y}});
    send({{"cmd", "step"}});
    send({{"cmd", "touch"}, {"finger", 0}, {"phase", "moved"}, {"x", dartScreen.x}, {"y", dartScreen.y - 700}});
    send({{"cmd", "touch"}, {"finger", 1}, {"phase", "began"}, {"x", 100}, {"y", 100}});
    send({{"cmd", "step"}});
    send({{"cmd", "touch"}, {"finger", 0}, {"phase", "ended"}, {"x", dartScreen.x}, {"y", dartScreen.y - 700}});
    send({{"cmd", "step"}, {"frames", 3}});
    EXPECT_FALSE(game->isLaunching);
    // A pull that did not begin on the dart.
    send({{"cmd", "swipe"}, {"from", {540, 1500}}, {"to", {540, 600}}, {"seconds", 0.15}});
    EXPECT_FALSE(game->isLaunching);
    EXPECT_TRUE(atRest());
}

TEST_F(DartsTest, ThePullSetsTheAimBetweenTheLimitMarkers) {
    struct Case {
        Vec2 pull;
        float x, y;  // as shares: x of the half width (+1 right), y from bottom (0) to top (1)
    };
    const Case cases[] = {{{0, 6}, 0, 1},    {{0, 9}, 0, 1},      {{0, 1}, 0, 0},         {{0, 3.5f}, 0, 0.5f},
                          {{3, 2}, 1, 0.2f}, {{-5, 2}, -1, 0.2f}, {{1.5f, 2}, 0.5f, 0.2f}};
    const float half = (game->right->position().x - game->left->position().x) * 0.5f;
    const float low = game->down->position().y, high = game->up->position().y;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pull.x << "," << c.pull.y);
        game->launchValue = c.pull;
        game->startRoutine(game->Launch());
        EXPECT_NEAR(game->target->position().x, c.x * half, 1e-4f);
        EXPECT_NEAR(game->target->position().y, low + c.y * (high - low), 1e-4f);
        send({{"cmd", "step"}, {"seconds", 2.0}});
    }
}

TEST_F(DartsTest, ANewThrowDuringTheReturnDelayIsNotPulledBackMidFlight) {
    pull(700.0f);
    send({{"cmd", "step"}, {"seconds", 0.85}});  // stuck; its return is due 0.7 s after landing
    ASSERT_FALSE(game->isLaunching);
    ASSERT_FALSE(atRest());
    // The stuck dart grabbed where it sticks and thrown again.
    dartScreen = screenOf(dartAt() + game->dart->transform().forward() * -0.5f);
    pull(900.0f);
    ASSERT_TRUE(game->isLaunching);
    send({{"cmd", "step"}, {"frames", 4}});  // the flight starts from the hand
    bool restedInFlight = false;
    while (game->isLaunching) {
        send({{"cmd", "step"}});
        // A stale return would hide the trail and turn the dart back in the hand's pose.
        restedInFlight = restedInFlight || atRest() || !game->trail->object().activeSelf();
    }
    EXPECT_FALSE(restedInFlight);
    send({{"cmd", "step"}, {"seconds", 0.8}});
    EXPECT_TRUE(atRest());
}

TEST_F(DartsTest, TheBullEarnsApplauseOnTheSecondChannel) {
    game->launchValue = {0.0f, 3.5f};
    game->startRoutine(game->Launch());
    send({{"cmd", "step"}, {"seconds", 0.7}});
    EXPECT_EQ(game->lastScore, 50);
    EXPECT_TRUE(game->audioSources[1]->isPlaying());
    EXPECT_EQ(game->audioSources[1]->clip(), game->applause);
    game->launchValue = {0.0f, 6.0f};
    game->startRoutine(game->Launch());
    send({{"cmd", "step"}, {"seconds", 2.5}});
    EXPECT_EQ(game->lastScore, 40);  // the top marker: the double twenty's edge
}

}  // namespace
}  // namespace tb
