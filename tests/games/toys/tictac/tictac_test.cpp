// Tic-tac ball toss: an aimed flick through the driver drops the ball into
// its cell; balls in turn blue and red; nine balls lying in the cells fill
// the board, clear it without taking the waiting ball, and the next board
// again takes exactly nine however balls came and went; the die zones; and
// a flick of the length that gives zero power.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/scene.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "games/toys/tictac/template.h"
#include "games/toys/tictac/tictac_ball_manager.h"
#include "games/toys/tictac/tictac_ballscript.h"
#include "tests/support/game_app.h"
#include "tests/support/game_scene.h"

namespace tb {
namespace {

using test::kFrame;
// A quick flick: five frames of movement.
constexpr double kFlickSeconds = 5.0 / 60.0;

TEST(TicTacDriverTest, AQuickFlickReleasedOverACellDropsTheBallIntoIt) {
    test::TempFolder temp;
    test::HubApp app{temp.path()};
    app.launch(23);
    app.seconds(1.0);
    const std::string copy = "Game 23 Tic Tac Toss(Clone)";
    const auto count = [&] { return app.get("tictacBallManager", "count").get<int>(); };
    int expected = 0;
    for (int cell : {5, 1, 9}) {
        ASSERT_EQ(app.get("tictacBallManager", "state"), 1);
        app.swipe(app.screenOf(copy + "/ShotPoint"), app.screenOf(copy + "/Table/Board/Cell " + std::to_string(cell)),
                  kFlickSeconds);
        app.seconds(3.5);
        EXPECT_EQ(count(), ++expected) << "cell " << cell;
    }
}

class TicTacTest : public ::testing::Test {
protected:
    TicTacTest() {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        copy = &scene.spawn(ticTacTossTemplate("Game 23 Tic Tac Toss"));
        scene.frame(kFrame);
        game = tictacBallManager::instance.get();
        run(1.0f);
    }
    void run(float seconds) { test::run(scene, seconds); }
    Vec3 cellCentre(int cell) const {
        return copy->find("Table/Board/Cell " + std::to_string(cell))->transform().position();
    }
    // A ball of the game let fall into a cell, as a throw would.
    SceneObject& dropInto(int cell) {
        SceneObject& ball =
            scene.spawn(game->ballTemplate, cellCentre(cell) + Vec3{0.0f, 0.5f, 0.0f}, {}, game->maingame.get());
        ball.get<tictacBallscript>()->isActive = true;
        game->ballslist.push_back(ball);
        return ball;
    }

    Scene scene;
    SceneObject* copy = nullptr;
    tictacBallManager* game = nullptr;
};

TEST_F(TicTacTest, BallsComeBlueThenRedOnTheStand) {
    SceneObject* first = game->objBall.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(game->state, ShotState::Ready);
    EXPECT_EQ(first->get<MeshRenderer>()->sharedMaterial, game->bluematerial);
    game->diedball();  // the next ball at once
    run(1.0f);
    ASSERT_NE(game->objBall.get(), nullptr);
    EXPECT_EQ(game->objBall->get<MeshRenderer>()->sharedMaterial, game->redmaterial);
}

TEST_F(TicTacTest, NineBallsInTheCellsFillTheBoardAndTheClearingKeepsTheWaitingBall) {
    SceneObject* waiting = game->objBall.get();
    ASSERT_NE(waiting, nullptr);
    for (int cell = 1; cell <= 8; ++cell) dropInto(cell);
    run(1.0f);
    EXPECT_EQ(game->count, 8);
    EXPECT_EQ(game->value, 0);
    dropInto(9);
    run(1.0f);
    EXPECT_EQ(game->value, 1);
    EXPECT_EQ(game->count, 0);
    EXPECT_EQ(game->scoretxt->text, "1");
    run(2.5f);
    // The board is cleared; the ball on the stand is still there and can be thrown.
    ASSERT_EQ(game->ballslist.size(), 1u);
    EXPECT_EQ(game->ballslist[0].get(), waiting);
    EXPECT_EQ(game->objBall.get(), waiting);
    EXPECT_EQ(game->state, ShotState::Ready);
}

TEST_F(TicTacTest, TheNextBoardTakesNineBallsWhateverCameAndWent) {
    // A ball that lands and is taken out again, and one that goes while in
    // its cell, leave nothing behind in the count.
    SceneObject& bounced = dropInto(1);
    SceneObject& removed = dropInto(2);
    run(1.0f);
    ASSERT_EQ(game->count, 2);
    bounced.transform().setPosition({6.0f, 1.0f, 0.0f});
    scene.destroy(removed);
    run(0.5f);
    EXPECT_EQ(game->count, 0);
    for (int board = 1; board <= 2; ++board) {
        for (int cell = 1; cell <= 8; ++cell) dropInto(cell);
        run(1.0f);
        EXPECT_EQ(game->value, board - 1) << "board " << board;
        dropInto(9);
        run(1.0f);
        EXPECT_EQ(game->value, board) << "board " << board;
        run(2.5f);  // cleared
    }
}

TEST_F(TicTacTest, ABallIsRemovedAtItsSecondDieZone) {
    SceneObject& ball = scene.spawn(game->ballTemplate, {5.0f, -0.5f, 2.0f}, {}, game->maingame.get());
    const Handle<SceneObject> handle = ball;
    for (int i = 0; i < 60 && !ball.get<tictacBallscript>()->isdie; ++i) scene.frame(kFrame);
    EXPECT_TRUE(ball.get<tictacBallscript>()->isdie);
    EXPECT_NE(handle.get(), nullptr);
    run(1.0f);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(TicTacTest, AFlickAtTheZeroOfThePowerDropsTheBallWithoutNaN) {
    game->ShootBall(0.2f + 0.35f * 12.0f / 45.0f);
    EXPECT_TRUE(std::isfinite(game->direction.x) && std::isfinite(game->direction.y) &&
                std::isfinite(game->direction.z));
    const Vec3 v = game->ballBody->velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_NEAR(length(v), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace tb
