// Paper toss: an aimed flick through the driver lands in the basket; the
// catch, the reset that starts the count over, the emptying every 40 balls
// (of the basket it was scheduled for), the basket switch and the start
// block after an interstitial.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "games/throwing/papertoss/papper_detector.h"
#include "games/throwing/papertoss/papper_score.h"
#include "games/throwing/papertoss/papperscript.h"
#include "games/throwing/papertoss/template.h"
#include "games/throwing/papertoss/throw_papper.h"
#include "tests/support/game_app.h"
#include "tests/support/game_scene.h"
#include "tests/support/test_host.h"

namespace tb {
namespace {

using test::kFrame;
// A quick flick: five frames of movement.
constexpr double kFlickSeconds = 5.0 / 60.0;
constexpr const char* kCopy = "Game 6 Paper Toss(Clone)";

TEST(PaperTossDriverTest, AQuickFlickReleasedOverTheBasketLandsInIt) {
    test::TempFolder temp;
    test::HubApp app{temp.path()};
    app.launch(6);
    app.seconds(3.0);
    const std::string copy = kCopy;
    ASSERT_EQ(app.get("ThrowPapper", "state"), 1);
    app.swipe(app.screenOf(copy + "/ShotPoint"), app.screenOf(copy + "/Basket 0"), kFlickSeconds);
    app.seconds(3.0);
    EXPECT_EQ(app.get("ThrowPapper", "scores"), 1);
    EXPECT_FLOAT_EQ(app.get("ThrowPapper", "shotPower").get<float>(), 12.0f);
    EXPECT_EQ(app.find(copy + "/Basket 0/Papers")["object"]["exists"], true);
    const Json papers = app.send({{"cmd", "tree"}, {"path", copy + "/Basket 0/Papers"}})["tree"]["children"];
    EXPECT_EQ(papers.size(), 1u);
    // A new ball waits for the next throw.
    EXPECT_EQ(app.get("ThrowPapper", "state"), 1);
}

// The game in a scene of its own, with a host whose credit is `credit`.
class PaperTossTest : public ::testing::Test {
protected:
    explicit PaperTossTest(int credit = 1) : host(scene, credit) {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        copy = &scene.spawn(paperTossTemplate("Game 6 Paper Toss"));
        scene.frame(kFrame);
        game = ThrowPapper::instance.get();
    }
    void run(float seconds) { test::run(scene, seconds); }
    // A ball dropped straight into the basket in use, as a throw would;
    // true once it is caught.
    bool dropIn(float seconds = 1.0f) {
        const int before = game->scores;
        SceneObject& ball = scene.spawn(paperBallTemplate(), PapperDetector::kBasketHome + Vec3{0.0f, -0.3f, 0.0f});
        ball.add<Papperscript>().isActive = true;
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && game->scores == before; ++i) scene.frame(kFrame);
        return game->scores != before;
    }
    int caughtIn(int basket) const { return game->papercontainers[static_cast<std::size_t>(basket)]->childCount(); }
    std::string label() const { return game->textScore->text; }
    PapperDetector& detector(int basket) const {
        return *PapperScore::instance->paperdetectArea[static_cast<std::size_t>(basket)];
    }

    Scene scene;
    test::TestHost host;
    SceneObject* copy = nullptr;
    ThrowPapper* game = nullptr;
};

TEST_F(PaperTossTest, ACaughtBallIsCountedOnceAndStaysInItsBasket) {
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->finished);
    ASSERT_TRUE(dropIn());
    run(0.5f);
    EXPECT_EQ(game->scores, 1);
    EXPECT_EQ(detector(0).score, 1);
    EXPECT_EQ(label(), "1");
    ASSERT_EQ(caughtIn(0), 1);
    SceneObject& caught = game->papercontainers[0]->child(0);
    EXPECT_EQ(caught.get<Papperscript>(), nullptr);
    run(5.0f);  // no longer removed on the floor, and not counted again
    EXPECT_EQ(caughtIn(0), 1);
    EXPECT_EQ(game->scores, 1);
}

TEST_F(PaperTossTest, ResetStartsTheCountOverSoTheNextCatchShowsOne) {
    ASSERT_TRUE(dropIn());
    ASSERT_TRUE(dropIn());
    ASSERT_EQ(label(), "2");
    PapperScore::instance->PushedResetButton();
    EXPECT_EQ(label(), "0");
    EXPECT_EQ(detector(0).score, 0);
    ASSERT_TRUE(dropIn());
    EXPECT_EQ(label(), "1");
    EXPECT_EQ(game->scores, 1);
}

TEST_F(PaperTossTest, TheFortiethBallEmptiesTheBasketAndBlocksThrowsMeanwhile) {
    game->scores = 39;
    ASSERT_TRUE(dropIn());
    EXPECT_EQ(detector(0).score, 40);
    EXPECT_TRUE(PapperDetector::Dontshoot);
    ASSERT_EQ(caughtIn(0), 1);
    run(1.6f);
    EXPECT_EQ(caughtIn(0), 0);
    EXPECT_TRUE(PapperDetector::Dontshoot);
    run(1.0f);
    EXPECT_FALSE(PapperDetector::Dontshoot);
    EXPECT_TRUE(game->baskets[0]->activeSelf());
    EXPECT_EQ(game->selectedbasket.get(), game->baskets[0].get());
}

TEST_F(PaperTossTest, AnEmptyingDueAfterASwitchEmptiesTheBasketItWasFor) {
    ASSERT_TRUE(dropIn());
    game->scores = 39;
    ASSERT_TRUE(dropIn());
    ASSERT_EQ(caughtIn(0), 2);
    game->basketsbutton(1);
    run(0.7f);                  // the new basket is in, its old balls cleared
    ASSERT_TRUE(dropIn(0.6f));  // one caught there before the old basket's emptying is due
    ASSERT_EQ(caughtIn(1), 1);
    run(1.0f);
    EXPECT_EQ(caughtIn(0), 0);
    EXPECT_EQ(caughtIn(1), 1);
}

TEST_F(PaperTossTest, SwitchingBasketsResetsTheCountAndShowsOnlyTheNewBasket) {
    ASSERT_TRUE(dropIn());
    game->basketsbutton(2);
    EXPECT_EQ(game->scores, 0);
    EXPECT_EQ(label(), "0");
    EXPECT_TRUE(game->img->activeSelf());
    EXPECT_TRUE(game->selected[2]->activeSelf());
    EXPECT_FALSE(game->selected[0]->activeSelf());
    run(1.1f);
    EXPECT_EQ(game->selectedbasket.get(), game->baskets[2].get());
    EXPECT_FALSE(game->baskets[0]->activeSelf());
    EXPECT_TRUE(game->baskets[2]->activeSelf());
    EXPECT_FALSE(game->img->activeSelf());
    // The basket in use chosen again is emptied and stays.
    ASSERT_TRUE(dropIn());
    ASSERT_EQ(caughtIn(2), 1);
    game->basketsbutton(2);
    run(1.0f);
    EXPECT_TRUE(game->baskets[2]->activeSelf());
    EXPECT_EQ(caughtIn(2), 0);
}

class PaperTossAfterInterstitialTest : public PaperTossTest {
protected:
    PaperTossAfterInterstitialTest() : PaperTossTest(0) {}
};

TEST_F(PaperTossAfterInterstitialTest, InputIsIgnoredForTheFirstSeconds) {
    EXPECT_TRUE(game->finished);
    run(1.5f);
    EXPECT_EQ(game->objBall.get(), nullptr);  // nothing rolls in yet
    run(0.7f);
    EXPECT_FALSE(game->finished);
    run(1.0f);
    EXPECT_EQ(game->state, ShotState::Ready);
}

}  // namespace
}  // namespace tb
