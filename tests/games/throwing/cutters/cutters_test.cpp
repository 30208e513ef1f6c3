// The cutting machines: while the button is held the gold saw rises and
// slices each of three ingots once, glides back and is armed again; a
// release pauses the stroke; the metal guillotine slices four bars on its
// way down and turns back at the lowest; the tabs swap machines.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/physics3d/collision.h"
#include "games/throwing/cutters/gold_machine.h"
#include "games/throwing/cutters/metal_machine.h"
#include "games/throwing/cutters/template.h"
#include "tests/support/game_scene.h"
#include "tests/support/scene_driver.h"
#include "tests/support/test_host.h"

namespace tb::test {
namespace {

constexpr const char* kCopy = "Game 38 Cutting Machines(Clone)";

int piecesIn(const SceneObject& manager, const std::string& name) {
    int n = 0;
    for (const auto& child : manager.children()) n += child->name() == name ? 1 : 0;
    return n;
}

class CuttingMachinesTest : public ::testing::Test {
protected:
    CuttingMachinesTest() {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        copy = &scene.spawn(cuttingMachinesTemplate("Game 38 Cutting Machines"));
        run(scene, 1.0f);  // the plates rest in "Ready": the cutters arm
    }
    void call(const std::string& component, const std::string& method) {
        driver.ok({{"cmd", "call"}, {"component", component}, {"method", method}, {"args", Json::array()}});
    }
    float height(const std::string& path) const { return copy->find(path)->transform().position().y; }

    Scene scene;
    TestHost host{scene, 1};
    SceneDriver driver{scene};
    SceneObject* copy = nullptr;
};

TEST_F(CuttingMachinesTest, HoldingTheButtonSlicesEachIngotOnceAndTheSawComesBack) {
    GoldCutter* saw = GoldCutter::instance.get();
    ASSERT_NE(saw, nullptr);
    EXPECT_EQ(host.credit, 0);  // the machine spent one interstitial credit as it opened
    EXPECT_EQ(saw->direction, 1);
    SceneObject* first = GoldCutManager::instance->Gold1.get();
    call("GoldMechineControl", "OnPointerDown");
    driver.seconds(0.5);
    call("GoldMechineControl", "OnPointerUp");
    const float paused = height("GoldMachine/GoldCutter");
    driver.seconds(0.5);
    EXPECT_FLOAT_EQ(height("GoldMachine/GoldCutter"), paused);  // released, it waits
    call("GoldMechineControl", "OnPointerDown");
    for (int i = 0; i < 240 && saw->direction != 2; ++i) step(scene);
    call("GoldMechineControl", "OnPointerUp");
    EXPECT_EQ(saw->direction, 2);
    EXPECT_NE(GoldCutManager::instance->Gold1.get(), first);
    const SceneObject& manager = *copy->find("GoldMachine/GoldCutManager");
    EXPECT_EQ(piecesIn(manager, "Gold Bar(Clone)"), 3);
    driver.seconds(3.0);  // back down, readied and armed for the next pass
    EXPECT_EQ(saw->direction, 1);
    EXPECT_NEAR(height("GoldMachine/GoldCutter"), height("GoldMachine/cutterposdown"), 1e-3f);
    EXPECT_EQ(piecesIn(manager, "Gold Piece(Clone)"), 0);  // the slices fell into the bin
}

TEST_F(CuttingMachinesTest, ASliceClinksOnceHoweverOftenItLands) {
    GoldCutManager& manager = *GoldCutManager::instance.get();
    fallingsound& chute = *copy->find("GoldMachine/Chute")->get<fallingsound>();
    SceneObject& slice = scene.createObject("dd");
    Collision landing;
    landing.object = slice;
    chute.onCollisionEnter(landing);
    EXPECT_EQ(slice.name(), "done");
    EXPECT_TRUE(manager.object().get<AudioSource>()->isPlaying());
    run(scene, 1.0f);
    chute.onCollisionEnter(landing);
    EXPECT_FALSE(manager.object().get<AudioSource>()->isPlaying());
}

TEST_F(CuttingMachinesTest, TheGuillotineSlicesFourBarsAndTurnsBackAtTheLowest) {
    driver.ok({{"cmd", "click"}, {"path", std::string(kCopy) + "/Canvas/Metal Tab"}});
    run(scene, 1.0f);
    EXPECT_FALSE(copy->find("GoldMachine")->activeSelf());
    MetalCutter* blade = MetalCutter::instance.get();
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(blade->direction, 1);
    call("MetalMechineControl", "OnPointerDown");
    for (int i = 0; i < 240 && blade->direction != 2; ++i) step(scene);
    call("MetalMechineControl", "OnPointerUp");
    EXPECT_EQ(blade->direction, 2);
    const SceneObject& manager = *copy->find("MetalMachine/MetalCutManager");
    EXPECT_EQ(piecesIn(manager, "Metal Bar(Clone)"), 4);
    run(scene, 1.5f);
    EXPECT_EQ(blade->direction, 1);
    EXPECT_NEAR(height("MetalMachine/MetalCutter"), height("MetalMachine/cutterposup"), 1e-3f);
}

}  // namespace
}  // namespace tb::test
