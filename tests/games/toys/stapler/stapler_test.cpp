// The stapler through its real scene: the stapling sequence and its timing,
// ignored taps, taps on the interface, the sheets' colours and the counter.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_build.h"
#include "games/toys/stapler/stapler_manager.h"
#include "games/toys/stapler/template.h"
#include "tests/support/game_scene.h"
#include "tests/support/scene_driver.h"

namespace tb::test {
namespace {

// These tests spawn the stapler scene on a 1080 by 1920 screen and advance it in small slices of
// time, reading the manager's public state between them. The sequence test holds on to the first
// sheet so that it can be told from the one replacing it. The other tests check that a panel takes
// the tap on it, and that taps spaced wider than one cycle are all counted through the driver.
const Vec2 kTable{540.0f, 900.0f};

class StaplerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        scene.spawn(staplerTemplate("Game 44 Stapler"));
        step(scene);
        manager = StaplerManager::instance.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it again.
        ASSERT_NE(manager, nullptr);
    }

    // Looked up afresh on each call, so after a cycle this and stapleShown() refer to the new
    // sheet.
    SceneObject* sheet() const { return manager->inspaper.get(); }
    // The staple is found by position, as the sheet's second child; reordering the children breaks
    // this check.
    bool stapleShown() const { return sheet()->children()[1]->activeSelf(); }
    Color colour(const SceneObject& o) const { return o.get<MeshRenderer>()->drawnMaterial().color; }

    Scene scene;
    StaplerManager* manager = nullptr;
};

TEST_F(StaplerTest, ATapRunsTheWholeSequenceAndTheNextTapIsTakenOneAndThreeQuarterSecondsLater) {
    EXPECT_EQ(manager->CompleteCounter, 0);
    EXPECT_EQ(manager->CompeleteCounterText->text, "0");
    SceneObject* first = sheet();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), manager->mainparent.get());
    EXPECT_FALSE(stapleShown());
    const Color tint = colour(*first);
    EXPECT_NE(std::find(manager->randomcolors.begin(), manager->randomcolors.end(), tint), manager->randomcolors.end());
    EXPECT_EQ(colour(*first->children().front()), tint);

    EXPECT_FALSE(manager->enabletouch);  // half a second after the sheet comes in
    run(scene, 0.5f);
    ASSERT_TRUE(manager->enabletouch);

    tap(scene, kTable);
    EXPECT_FALSE(manager->enabletouch);
    EXPECT_TRUE(manager->SoundSource->isPlaying());
    EXPECT_TRUE(manager->stapler->get<Animator>()->enabled());
    run(scene, 0.2f);
    EXPECT_FALSE(stapleShown());
    tap(scene, kTable);  // ignored, and not queued
    EXPECT_TRUE(stapleShown());  // 0.25 s after the tap
    run(scene, 0.5f);
    EXPECT_TRUE(first->get<Animator>()->getBool("out"));
    EXPECT_FALSE(first->get<Animator>()->getBool("in"));
    run(scene, 0.5f);
    EXPECT_EQ(manager->CompleteCounter, 1);
    EXPECT_EQ(manager->CompeleteCounterText->text, "1");
    ASSERT_NE(sheet(), nullptr);
    EXPECT_NE(sheet(), first);
    EXPECT_FALSE(stapleShown());
    EXPECT_FALSE(manager->enabletouch);
    run(scene, 0.5f);
    EXPECT_TRUE(manager->enabletouch);
    // Two more seconds exceed a full cycle, so a second tap that had been queued would have raised
    // the counter to 2 by now.
    run(scene, 2.0f);
    EXPECT_EQ(manager->CompleteCounter, 1);
}

TEST_F(StaplerTest, ATapOnTheInterfaceDoesNotStaple) {
    SceneObject& overlay = scene.createObject("Overlay");
    overlay.add<Canvas>().sortingOrder = 20;
    SceneObject& panel = overlay.addChild("Panel");
    // The panel is a strip along the bottom edge, 400 high: the tap at y 200 lands on it, while
    // kTable at y 900 is clear of it.
    ui::place(panel, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 200.0f}, {0.0f, 400.0f});
    ui::roundedImage(panel, Color::white());
    run(scene, 0.6f);
    ASSERT_TRUE(manager->enabletouch);
    tap(scene, {540.0f, 200.0f});
    EXPECT_TRUE(manager->enabletouch);
    EXPECT_FALSE(manager->stapler->get<Animator>()->enabled());
    // The same stapler does react to a tap beside the panel, so the earlier tap was stopped by the
    // panel and not by a stapler that was unready.
    tap(scene, kTable);
    EXPECT_FALSE(manager->enabletouch);
}

TEST(StaplerDriver, StaplingThroughTheDriver) {
    Scene scene;
    scene.screen().width = 1080;
    scene.screen().height = 1920;
    scene.spawn(staplerTemplate("Game 44 Stapler"));
    SceneDriver driver(scene);
    driver.seconds(0.6);
    for (int i = 0; i < 3; ++i) {
        driver.tap(kTable);
        // Longer than the 1.75 s cycle, so each of the three taps finds touch enabled again.
        driver.seconds(1.8);
    }
    EXPECT_EQ(driver.get("StaplerManager", "CompleteCounter"), 3);
    EXPECT_EQ(driver.get("StaplerManager", "staplingClip"), "stapler-clack");
    EXPECT_EQ(driver.ok(std::string_view(R"({"cmd":"call","component":"StaplerManager","method":"IsPointerOverUIObject"})"))["value"],
              false);
}

}  // namespace
}  // namespace tb::test
