// Coin search: the first deal (depths, the coin to find lying deepest, the
// copy shown apart), the board fit, the shuffle after a find or a reset
// (also twice over, and on real time), the tap that finds, the pulse, and a
// found coin through the driver.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/impact/limit_speed.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "tests/support/game_scene.h"
#include "tests/support/scene_driver.h"
#include "games/toys/coins/coins_controller.h"
#include "games/toys/coins/scale.h"
#include "games/toys/coins/template.h"
#include "games/toys/gestures/touchable_coins.h"

namespace tb {
namespace {

// Deals a pile of coins in a spawned scene and follows one round of the search: find or reset,
// cover up, wait, shuffle, cover down. CoinGame holds the scene and the manager, and the tests
// reach the pile through the manager's list, whose last entry is the coin to find. Handles taken
// before a shuffle show whether the old coins were destroyed, and the run times are chosen to fall
// just before or after the 2.5 s wait.
constexpr const char* kCopy = "Game 21 Coin Search(Clone)";

struct CoinGame {
    // A negative count keeps the template's own number of coins. An override has to land between
    // the spawn and the first step, because the pile is dealt in that step.
    explicit CoinGame(int width = 1080, int height = 1920, int coins = -1) {
        scene.screen().width = width;
        scene.screen().height = height;
        scene.spawn(coinSearchTemplate("Game 21 Coin Search"));
        manager = CoinsController::instance.get();
        if (coins >= 0) manager->coinsToCreate = coins;
        test::step(scene, 1);
    }
    // Needs a pile that is not empty, since back() on an empty list is undefined.
    SceneObject* hidden() const { return manager->coinsListObject.back().get(); }
    // Every coin but the one to find, moved to the far corner of the board.
    void clearAround() {
        // Written as i + 1 < size() because size() - 1 would wrap around on an empty pile.
        for (std::size_t i = 0; i + 1 < manager->coinsListObject.size(); ++i) {
            Transform& t = manager->coinsListObject[i]->transform();
            t.setPosition({-3.5f, -4.5f, t.position().z});
        }
        test::step(scene, 1);
    }
    bool coverShown() const { return manager->blocksReset->activeSelf(); }

    Scene scene;
    CoinsController* manager = nullptr;
};

TEST(CoinSearch, TheFirstDealLaysThePileInDepthWithTheCoinToFindDeepest) {
    CoinGame game;
    const auto& pile = game.manager->coinsListObject;
    ASSERT_EQ(pile.size(), 100u);
    for (std::size_t i = 0; i < pile.size(); ++i) {
        const Vec3 at = pile[i]->transform().position();
        // Depth grows by 0.1 a coin: the first lies at 0.1 and the hundredth, the one to find, at
        // 10.0, which is also where the manager's z ends.
        EXPECT_NEAR(at.z, 0.1f * static_cast<float>(i + 1), 1e-3f) << i;
        EXPECT_GE(at.x, game.manager->limitLeft->position().x);
        EXPECT_LE(at.x, game.manager->limitRight->position().x);
        EXPECT_GE(at.y, game.manager->limitDown->position().y);
        EXPECT_LE(at.y, game.manager->limitUp->position().y);
        EXPECT_EQ(pile[i]->get<TouchableCoins>() != nullptr, i + 1 == pile.size()) << i;
        EXPECT_EQ(pile[i]->parent(), &game.manager->container->object());
    }
    EXPECT_NEAR(game.manager->z, 10.0f, 1e-3f);
    const std::string chosen = game.manager->hiddenCoinTemplates[static_cast<std::size_t>(game.manager->coinChoice)].name();
    EXPECT_EQ(game.hidden()->name(), chosen + "(Clone)");

    SceneObject& shown = *game.manager->coinToSearch.get();
    EXPECT_EQ(shown.name(), chosen + "(Clone)");
    EXPECT_EQ(shown.parent(), &game.manager->placeHiddenCoin->object());
    EXPECT_TRUE(shown.get<Rigidbody>()->isKinematic);
    // The copy still carries the touch component, so it has to be switched off or tapping the
    // sample would count as a find.
    EXPECT_FALSE(shown.get<TouchableCoins>()->enabled());
    EXPECT_FALSE(shown.get<LimitSpeed>()->enabled());
    EXPECT_EQ(shown.transform().rotation(), Quat{});
}

TEST(CoinSearch, TheBoardsWidthFillsTheScreen) {
    for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{1536, 2048}}) {
        CoinGame game(w, h);
        const float width = 2.0f * game.manager->sr->worldBounds().extents.x;
        // The orthographic size is half the visible height. A board 9 units wide on 1080 x 1920
        // needs 4.5 * 1920 / 1080 = 8, so a taller screen shows more above and below while the
        // width stays fitted.
        EXPECT_NEAR(game.manager->mycam->orthographicSize, width * 0.5f * static_cast<float>(h) / static_cast<float>(w), 1e-4f);
    }
}

TEST(CoinSearch, AShuffleKeepsTheCountAndTheDepthsAndDealsANewCoinDeepest) {
    CoinGame game;
    std::vector<Vec3> before;
    std::vector<Quat> turns;
    for (const auto& coin : game.manager->coinsListObject) {
        before.push_back(coin->transform().position());
        turns.push_back(coin->transform().rotation());
    }
    const Handle<SceneObject> oldHidden = game.manager->coinsListObject.back();
    const Handle<SceneObject> oldShown = game.manager->coinToSearch;
    // Gives one coin a speed so that the check after the shuffle can show that coins are brought
    // to rest.
    game.manager->coinsListObject[3]->get<Rigidbody>()->setVelocity({5, 1, 0});
    game.manager->Reset();
    game.scene.clock().setTimeScale(0.0f);  // the wait runs on real time
    EXPECT_TRUE(game.coverShown());
    // 2.45 s falls just short of the wait and the next 0.1 s passes it, which pins the shuffle to
    // about 2.5 s.
    test::run(game.scene, 2.45f);
    EXPECT_TRUE(game.coverShown());
    EXPECT_NE(oldHidden.get(), nullptr);
    test::run(game.scene, 0.1f);
    EXPECT_FALSE(game.coverShown());
    EXPECT_EQ(oldHidden.get(), nullptr);
    EXPECT_EQ(oldShown.get(), nullptr);
    const auto& pile = game.manager->coinsListObject;
    ASSERT_EQ(pile.size(), 100u);
    // The last coin is left out because it is replaced, not moved; the others keep depth and
    // rotation exactly.
    for (std::size_t i = 0; i + 1 < pile.size(); ++i) {
        EXPECT_EQ(pile[i]->transform().position().z, before[i].z) << i;
        EXPECT_EQ(pile[i]->transform().rotation(), turns[i]) << i;
    }
    EXPECT_EQ(pile[3]->get<Rigidbody>()->velocity(), (Vec3{0, 0, 0}));
    ASSERT_NE(game.hidden(), nullptr);
    EXPECT_NEAR(game.hidden()->transform().position().z, 10.0f, 1e-3f);
    EXPECT_NE(game.manager->coinToSearch.get(), nullptr);
    EXPECT_TRUE(game.manager->coinToSearch->get<Rigidbody>()->isKinematic);
}

// Resets at 0 and 1.0 s shuffle at about 2.5 and 3.5 s, so the looks at 2.55 and 3.55 s each fall
// just after one. The first shuffle lifts the cover although the second is still waiting.
TEST(CoinSearch, TwoResetsRunTwoShufflesEachAfterItsOwnWait) {
    CoinGame game;
    game.manager->Reset();
    test::run(game.scene, 1.0f);
    game.manager->Reset();
    test::run(game.scene, 1.55f);
    const Handle<SceneObject> firstDeal = game.manager->coinsListObject.back();
    EXPECT_FALSE(game.coverShown());  // the first shuffle has run
    test::run(game.scene, 1.0f);
    EXPECT_EQ(firstDeal.get(), nullptr);  // the second replaced its coin
    ASSERT_NE(game.hidden(), nullptr);
    EXPECT_EQ(game.manager->coinsListObject.size(), 100u);
    int shown = 0;
    // Counts the copies on show: a shuffle that left its predecessor's copy behind would make this
    // two.
    for (const auto& child : game.manager->placeHiddenCoin->object().children()) shown += child->name().find("(Clone)") != std::string::npos;
    EXPECT_EQ(shown, 1);
}

TEST(CoinSearch, ATapOnTheUncoveredCoinFindsItWithConfettiAndOnlyThere) {
    CoinGame game;
    test::tap(game.scene, test::screenOf(game.scene, game.manager->coinToSearch->transform().position()));  // the copy shown apart
    EXPECT_FALSE(game.coverShown());
    // The coin to find lies deepest, so the others have to move aside before a tap can reach it.
    game.clearAround();
    test::tap(game.scene, test::screenOf(game.scene, game.hidden()->transform().position()));
    EXPECT_TRUE(game.coverShown());
    EXPECT_TRUE(game.manager->foundSound->isPlaying());
    EXPECT_EQ(game.manager->blocksResetText->text, "You found it!");
    EXPECT_NE(game.scene.findPath("Coin Confetti(Clone)"), nullptr);
    test::run(game.scene, 2.6f);
    EXPECT_FALSE(game.coverShown());
}

TEST(CoinSearch, ACoveredCoinCannotBeTapped) {
    CoinGame game;
    SceneObject& hidden = *game.hidden();
    SceneObject& cover = *game.manager->coinsListObject.front();
    // The front coin keeps its small depth of 0.1 and takes the hidden coin's x and y, so it lies
    // nearer on the same line of sight and receives the tap.
    cover.transform().setPosition({hidden.transform().position().x, hidden.transform().position().y, cover.transform().position().z});
    test::step(game.scene, 1);
    test::tap(game.scene, test::screenOf(game.scene, hidden.transform().position()));
    EXPECT_FALSE(game.coverShown());
}

// The shuffle has no last coin to replace here, yet it still has to run to its end and lift the
// cover.
TEST(CoinSearch, AnEmptyPileShufflesToNothingWithoutHarm) {
    CoinGame game(1080, 1920, 0);
    EXPECT_TRUE(game.manager->coinsListObject.empty());
    game.manager->Reset();
    test::run(game.scene, 2.6f);
    EXPECT_FALSE(game.coverShown());
    EXPECT_TRUE(game.manager->coinsListObject.empty());
}

TEST(CoinSearch, ThePulseRestsHalfThePeriodAndSwellsToItsFinalScale) {
    const float speed = 2.0f;
    // With speed 2 a quarter period is about 0.785 s, where the sine peaks and the factor reaches
    // 1.2. At three quarters, about 2.356 s, the sine is -1 but the factor stays at 1 instead of
    // shrinking the object.
    const float quarter = 3.14159265f / 2.0f / speed;
    EXPECT_FLOAT_EQ(pulseFactor(0.0f, 1.2f, speed), 1.0f);
    EXPECT_NEAR(pulseFactor(quarter, 1.2f, speed), 1.2f, 1e-5f);
    EXPECT_FLOAT_EQ(pulseFactor(3.0f * quarter, 1.2f, speed), 1.0f);  // the resting half
}

TEST(CoinSearch, ACoinFoundThroughTheDriver) {
    CoinGame game;
    game.clearAround();
    test::SceneDriver driver(game.scene);
    const std::string cover = std::string(kCopy) + "/Canvas/HUD/blocksReset";
    const Handle<SceneObject> before = game.manager->coinToSearch;
    driver.tap(test::screenOf(*game.hidden()));
    // Looks the cover up by its scene path through the driver's commands, so this also depends on
    // the template's object names.
    EXPECT_EQ(driver.ok({{"cmd", "find"}, {"path", cover}})["object"]["active"], true);
    driver.seconds(2.6);
    EXPECT_EQ(driver.ok({{"cmd", "find"}, {"path", cover}})["object"]["active"], false);
    EXPECT_EQ(before.get(), nullptr);  // a new coin to find in its place
    EXPECT_NE(driver.get("CoinsController", "coinToSearch"), nullptr);
}

}  // namespace
}  // namespace tb
