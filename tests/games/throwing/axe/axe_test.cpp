// Axe chopping through the driver on a scene of its own: a tapped log splits
// once (it has two colliders), a new log stands 0.6 s later, and a miss
// leaves one mark where the axe struck, even when what was tapped is gone.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "games/throwing/axe/axe_touch_script.h"
#include "games/throwing/axe/template.h"
#include "tests/support/game_app.h"
#include "tests/support/game_scene.h"
#include "tests/support/temp_folder.h"
#include "tests/support/scene_driver.h"
#include "tests/support/test_host.h"

namespace tb::test {
namespace {

int countNamed(const SceneObject& root, const std::string& name) {
    int n = 0;
    for (const auto& child : root.children()) n += child->name() == name ? 1 : 0;
    return n;
}

class AxeTest : public ::testing::Test {
protected:
    AxeTest() {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        copy = &scene.spawn(axeChoppingTemplate("Game 13 Axe Chopping"));
        step(scene);
        game = AxeTouchScript::instance.get();
    }
    SceneObject& standingLog() const { return *game->temp1.get(); }
    // The middle of a log's top, on the screen.
    Vec2 logTop(const SceneObject& log) const {
        return screenOf(scene, log.transform().position() + Vec3{0.0f, 0.8f, 0.0f});
    }

    Scene scene;
    TestHost host{scene};
    SceneDriver driver{scene};
    SceneObject* copy = nullptr;
    AxeTouchScript* game = nullptr;
};

TEST_F(AxeTest, ATappedLogSplitsOnceAndANewOneStandsSoonAfter) {
    ASSERT_NE(game, nullptr);
    const SceneObject& log = standingLog();
    EXPECT_EQ(log.tag(), "Stump");
    driver.tap(logTop(log));
    EXPECT_TRUE(game->Isanimating);
    EXPECT_FALSE(game->click);
    driver.seconds(0.4);
    EXPECT_EQ(game->Scoreint, 1);
    EXPECT_EQ(countNamed(*copy, "Split Log(Clone)"), 1);
    EXPECT_EQ(driver.get("", "text", "Game 13 Axe Chopping(Clone)/Canvas/Score Panel/ScoreText"), "1");
    EXPECT_EQ(countNamed(*copy, "Log(Clone)"), 0);
    driver.seconds(0.4);
    EXPECT_EQ(countNamed(*copy, "Log(Clone)"), 1);  // 0.6 s after the split
    EXPECT_FALSE(game->Isanimating);
    EXPECT_FALSE(game->Iscutsound);
}

TEST_F(AxeTest, TapsWithinASecondOfAnAcceptedOneAreIgnored) {
    driver.tap(screenOf(scene, {0.0f, -1.0f, 2.2f}));
    driver.seconds(0.6);
    const Vec3 aimed = game->Axe->transform().position();
    driver.tap(screenOf(scene, {2.2f, -1.0f, 2.2f}));
    EXPECT_EQ(game->Axe->transform().position().x, aimed.x);
    driver.seconds(0.5);
    driver.tap(screenOf(scene, {2.2f, -1.0f, 2.2f}));
    EXPECT_GT(game->Axe->transform().position().x, aimed.x + 1.0f);
}

TEST_F(AxeTest, MissesLeaveOnlyTheNewestMarkWhereTheAxeStruck) {
    const Vec2 bare = screenOf(scene, {-0.9f, -1.0f, -5.5f});
    driver.tap(bare);
    driver.seconds(0.4);
    EXPECT_EQ(game->Scoreint, 0);
    ASSERT_NE(game->temp3.get(), nullptr);
    const Vec3 mark = game->temp3->transform().position();
    EXPECT_FLOAT_EQ(mark.y, -1.0f);
    EXPECT_NEAR(mark.x, -0.9f, 0.6f);
    driver.seconds(0.7);
    driver.tap(bare);
    driver.seconds(0.4);
    EXPECT_EQ(countNamed(*copy, "Ground Hit(Clone)"), 1);
}

TEST_F(AxeTest, AMissIsMarkedWhereTheTappedObjectStoodAfterItHasGone) {
    driver.tap(logTop(standingLog()));
    driver.seconds(1.2);  // split, and the next log stands
    SceneObject& split = *game->temp2.get();
    SceneObject& half = *split.find("Left Half");
    driver.seconds(1.0);  // the halves have landed
    const Vec3 where = half.transform().position();
    driver.tap(screenOf(scene, where));
    ASSERT_EQ(game->Hittransform.get(), &half.transform());
    scene.destroy(split);  // the split log goes before the swing's miss check
    driver.seconds(0.4);
    ASSERT_NE(game->temp3.get(), nullptr);
    EXPECT_NEAR(game->temp3->transform().position().x, where.x, 1e-4f);
    EXPECT_NEAR(game->temp3->transform().position().z, where.z, 1e-4f);
}

}  // namespace
}  // namespace tb::test

namespace tb::test {
namespace {

// In the app: a tap on the control bar's sound button is the bar's, never
// a swing.
TEST(AxeInTheApp, ATapOnTheControlBarSwingsNothing) {
    TempFolder temp;
    HubApp app{temp.path()};
    app.step();
    app.launch(13, 30);
    ASSERT_EQ(app.currentGame(), "Game 13 Axe Chopping(Clone)");
    const Json button = app.find("Canvas/ControlPanel/SoundButton")["object"]["position"];
    app.tap(button[0], button[1]);
    const Json animating = app.send({{"cmd", "get"}, {"component", "AxeTouchScript"}, {"field", "Isanimating"}});
    EXPECT_EQ(animating["value"], false);
}

}  // namespace
}  // namespace tb::test
