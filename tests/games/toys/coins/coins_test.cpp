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
#include "engine/driver/driver.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "games/toys/coins/coins_controller.h"
#include "games/toys/coins/scale.h"
#include "games/toys/coins/template.h"
#include "games/toys/gestures/touchable_coins.h"

namespace tb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kCopy = "Game 21 Coin Search(Clone)";

struct CoinGame {
    explicit CoinGame(int width = 1080, int height = 1920, int coins = -1) {
        scene.screen().width = width;
        scene.screen().height = height;
        scene.spawn(coinSearchTemplate("Game 21 Coin Search"));
        manager = CoinsController::instance.get();
        if (coins >= 0) manager->coinsToCreate = coins;
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.frame(kFrame);
    }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }
    SceneObject* hidden() const { return manager->coinsListObject.back().get(); }
    // Every coin but the one to find, moved to the far corner of the board.
    void clearAround() {
        for (std::size_t i = 0; i + 1 < manager->coinsListObject.size(); ++i) {
            Transform& t = manager->coinsListObject[i]->transform();
            t.setPosition({-3.5f, -4.5f, t.position().z});
        }
        frames(1);
    }
    Vec2 screenOf(Vec3 world) const {
        const Vec3 s = mainCamera(scene)->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    void tap(Vec2 at) {
        scene.input().setFinger(0, TouchPhase::Began, at);
        frames(1);
        scene.input().setFinger(0, TouchPhase::Ended, at);
        frames(1);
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
    EXPECT_FALSE(shown.get<TouchableCoins>()->enabled());
    EXPECT_FALSE(shown.get<LimitSpeed>()->enabled());
    EXPECT_EQ(shown.transform().rotation(), Quat{});
}

TEST(CoinSearch, TheBoardsWidthFillsTheScreen) {
    for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{1536, 2048}}) {
        CoinGame game(w, h);
        const float width = 2.0f * game.manager->sr->worldBounds().extents.x;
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
    game.manager->coinsListObject[3]->get<Rigidbody>()->setVelocity({5, 1, 0});
    game.manager->Reset();
    game.scene.clock().setTimeScale(0.0f);  // the wait runs on real time
    EXPECT_TRUE(game.coverShown());
    game.seconds(2.45f);
    EXPECT_TRUE(game.coverShown());
    EXPECT_NE(oldHidden.get(), nullptr);
    game.seconds(0.1f);
    EXPECT_FALSE(game.coverShown());
    EXPECT_EQ(oldHidden.get(), nullptr);
    EXPECT_EQ(oldShown.get(), nullptr);
    const auto& pile = game.manager->coinsListObject;
    ASSERT_EQ(pile.size(), 100u);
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

TEST(CoinSearch, TwoResetsRunTwoShufflesEachAfterItsOwnWait) {
    CoinGame game;
    game.manager->Reset();
    game.seconds(1.0f);
    game.manager->Reset();
    game.seconds(1.55f);
    const Handle<SceneObject> firstDeal = game.manager->coinsListObject.back();
    EXPECT_FALSE(game.coverShown());  // the first shuffle has run
    game.seconds(1.0f);
    EXPECT_EQ(firstDeal.get(), nullptr);  // the second replaced its coin
    ASSERT_NE(game.hidden(), nullptr);
    EXPECT_EQ(game.manager->coinsListObject.size(), 100u);
    int shown = 0;
    for (const auto& child : game.manager->placeHiddenCoin->object().children()) shown += child->name().find("(Clone)") != std::string::npos;
    EXPECT_EQ(shown, 1);
}

TEST(CoinSearch, ATapOnTheUncoveredCoinFindsItWithConfettiAndOnlyThere) {
    CoinGame game;
    game.tap(game.screenOf(game.manager->coinToSearch->transform().position()));  // the copy shown apart
    EXPECT_FALSE(game.coverShown());
    game.clearAround();
    game.tap(game.screenOf(game.hidden()->transform().position()));
    EXPECT_TRUE(game.coverShown());
    EXPECT_TRUE(game.manager->foundSound->isPlaying());
    EXPECT_EQ(game.manager->blocksResetText->text, "You found it!");
    EXPECT_NE(game.scene.findPath("Coin Confetti(Clone)"), nullptr);
    game.seconds(2.6f);
    EXPECT_FALSE(game.coverShown());
}

TEST(CoinSearch, ACoveredCoinCannotBeTapped) {
    CoinGame game;
    SceneObject& hidden = *game.hidden();
    SceneObject& cover = *game.manager->coinsListObject.front();
    cover.transform().setPosition({hidden.transform().position().x, hidden.transform().position().y, cover.transform().position().z});
    game.frames(1);
    game.tap(game.screenOf(hidden.transform().position()));
    EXPECT_FALSE(game.coverShown());
}

TEST(CoinSearch, AnEmptyPileShufflesToNothingWithoutHarm) {
    CoinGame game(1080, 1920, 0);
    EXPECT_TRUE(game.manager->coinsListObject.empty());
    game.manager->Reset();
    game.seconds(2.6f);
    EXPECT_FALSE(game.coverShown());
    EXPECT_TRUE(game.manager->coinsListObject.empty());
}

TEST(CoinSearch, ThePulseRestsHalfThePeriodAndSwellsToItsFinalScale) {
    const float speed = 2.0f;
    const float quarter = 3.14159265f / 2.0f / speed;
    EXPECT_FLOAT_EQ(pulseFactor(0.0f, 1.2f, speed), 1.0f);
    EXPECT_NEAR(pulseFactor(quarter, 1.2f, speed), 1.2f, 1e-5f);
    EXPECT_FLOAT_EQ(pulseFactor(3.0f * quarter, 1.2f, speed), 1.0f);  // the resting half
}

TEST(CoinSearch, ACoinFoundThroughTheDriver) {
    CoinGame game;
    game.clearAround();
    DriverHost host;
    host.scene = &game.scene;
    host.worldToScreen = [&game](Vec3 world) -> std::optional<Vec2> { return game.screenOf(world); };
    Driver driver(host);
    const Json where = driver.handle({{"cmd", "find"}, {"path", std::string(kCopy) + "/container/" + game.hidden()->name()}});
    ASSERT_TRUE(where["ok"].get<bool>()) << where.dump();
    const Json before = driver.handle({{"cmd", "get"}, {"component", "CoinsController"}, {"field", "coinToSearch"}});
    EXPECT_TRUE(driver.handle({{"cmd", "tap"}, {"x", where["object"]["screen"][0]}, {"y", where["object"]["screen"][1]}})["ok"].get<bool>());
    const Json cover = driver.handle({{"cmd", "find"}, {"path", std::string(kCopy) + "/Canvas/HUD/blocksReset"}});
    EXPECT_TRUE(cover["object"]["active"].get<bool>());
    driver.handle({{"cmd", "step"}, {"seconds", 2.6}});
    EXPECT_FALSE(driver.handle({{"cmd", "find"}, {"path", std::string(kCopy) + "/Canvas/HUD/blocksReset"}})["object"]["active"].get<bool>());
    EXPECT_NE(before["value"]["path"], nullptr);
}

}  // namespace
}  // namespace tb
