// Vegetable chopping: a vegetable of k slices takes k presses and then the
// next one of the cycle comes with the board back at its start; cut slices
// stay; presses right after a launch are ignored when the credit is 0; a
// vegetable without slices or with too few board positions does not stall.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/physics3d/rigidbody.h"
#include "games/throwing/vegetables/chopping_script.h"
#include "games/throwing/vegetables/template.h"
#include "games/throwing/vegetables/vegetable_kinds.h"
#include "tests/support/game_scene.h"
#include "tests/support/scene_driver.h"
#include "tests/support/test_host.h"

namespace tb::test {
namespace {

constexpr const char* kCopy = "Game 17 Vegetable Chopping(Clone)";

int cutSlicesLying(const SceneObject& copy) {
    int n = 0;
    for (const auto& child : copy.children()) n += child->name().rfind("Slice ", 0) == 0 ? 1 : 0;
    return n;
}

struct Launch {
    explicit Launch(int credit) : host(scene, credit) {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        copy = &scene.spawn(vegetableChoppingTemplate("Game 17 Vegetable Chopping"));
        step(scene);
        game = copy->find("ChoppingScript")->get<ChoppingScript>();
    }
    void press() { driver.ok({{"cmd", "click"}, {"path", std::string(kCopy) + "/Canvas/buttoncut"}}); }

    Scene scene;
    TestHost host;
    SceneDriver driver{scene};
    SceneObject* copy = nullptr;
    ChoppingScript* game = nullptr;
};

TEST(VegetableChopping, EverySliceTakesAPressThenTheNextVegetableComes) {
    Launch g(1);
    EXPECT_FLOAT_EQ(g.scene.environment().gravity.y, g.game->VegitablesGravity);
    const int first = g.game->vegetableIndex;
    const int slices = g.game->CurrentVegitable->childCount();
    ASSERT_GT(slices, 1);
    ASSERT_EQ(g.game->no, slices - 1);
    for (int press = 1; press < slices; ++press) {
        g.press();
        g.driver.seconds(1.1);
        EXPECT_EQ(g.game->no, slices - 1 - press);
        EXPECT_TRUE(g.game->Iscut);
    }
    g.press();
    g.driver.step(2);
    EXPECT_FALSE(g.game->Iscut);
    EXPECT_FALSE(g.copy->find("Canvas/buttoncut")->activeSelf());
    g.game->startCuttingFun();  // ignored while the next vegetable comes (the button is hidden)
    g.driver.seconds(0.7);
    EXPECT_TRUE(g.game->Iscut);
    EXPECT_TRUE(g.copy->find("Canvas/buttoncut")->activeSelf());
    EXPECT_EQ(g.game->vegetableIndex, (first + 1) % static_cast<int>(vegetableKinds().size()));
    EXPECT_EQ(g.game->no, g.game->CurrentVegitable->childCount() - 1);
    EXPECT_EQ(g.driver.get("", "text", std::string(kCopy) + "/Canvas/Count Panel/NoOfCutText"), "1");
    EXPECT_EQ(cutSlicesLying(*g.copy), slices);  // the cut slices stayed when the vegetable went
    g.driver.seconds(2.0);
    const Vec3 board = g.game->Cuttingboard->transform().position();
    EXPECT_NEAR(board.x, g.game->positionsForKnife[0].x, 1e-3f);
}

TEST(VegetableChopping, PressesRightAfterALaunchAreIgnoredWhileTheCreditIsZero) {
    Launch g(0);
    const int before = g.game->no;
    g.press();
    g.driver.step(2);
    EXPECT_EQ(g.game->no, before);
    g.driver.seconds(2.2);
    g.press();
    g.driver.step(2);
    EXPECT_EQ(g.game->no, before - 1);
}

// A board of two fixed parts and a game given `vegetables`, woken once set up.
struct Bench {
    explicit Bench(std::vector<Template> vegetables, std::vector<Vec3> carrotPositions) {
        SceneObject& board = scene.createObject("Cuttingboard");
        board.addChild("Board");
        board.addChild("Groove");
        SceneObject& holder = scene.createObject("Game");
        holder.setActive(false);
        game = &holder.add<ChoppingScript>();
        game->Cuttingboard = board;
        game->VegitablesObjs = std::move(vegetables);
        game->poitioofknifeforcarrot = std::move(carrotPositions);
        holder.setActive(true);
        step(scene);
    }
    Scene scene;
    TestHost host{scene};
    ChoppingScript* game = nullptr;
};

Template carrotOf(int slices) {
    return Template("carrot", [slices](SceneObject& root) {
        root.setTag("carrot");
        for (int i = 0; i < slices; ++i) root.addChild("Slice " + std::to_string(i + 1));
    });
}

TEST(VegetableChopping, AVegetableWithoutSlicesIsPassedOver) {
    Bench b({carrotOf(0), carrotOf(3)}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    run(b.scene, 1.0f);
    EXPECT_EQ(b.game->CurrentVegitable->childCount(), 3);
    EXPECT_EQ(b.game->no, 2);
    EXPECT_TRUE(b.game->Iscut);
}

TEST(VegetableChopping, TooFewBoardPositionsLeaveTheBoardWhereItIs) {
    Bench b({carrotOf(4)}, {{0.5f, 0, 0}});
    for (int press = 0; press < 4; ++press) {
        b.game->startCuttingFun();
        step(b.scene, 2);
        if (press < 3) run(b.scene, 1.1f);
    }
    EXPECT_FALSE(b.game->Iscut);  // the fourth press ended the vegetable all the same
    run(b.scene, 2.6f);
    EXPECT_TRUE(b.game->Iscut);
    EXPECT_NEAR(b.game->Cuttingboard->transform().position().x, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace tb::test
