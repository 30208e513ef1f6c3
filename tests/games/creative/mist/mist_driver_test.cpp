// A player's road through the automation driver: rub the whole pane clear
// with real touches, see the reward, and get the next picture.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "games/creative/mist/template.h"
#include "tests/support/scene_driver.h"
#include "tests/support/test_host.h"

namespace tb {
namespace {

TEST(MistDriverTest, RubbingThePaneClearRewardsAndBringsTheNextPicture) {
    Scene scene;
    scene.screen() = {1080, 1920};
    RecordingAnalytics analytics;
    scene.services().analytics = &analytics;
    test::TestHost host(scene);
    scene.spawn(mistRemovalTemplate("Game 16 Mist Removal"), {}, {});
    test::SceneDriver driver(scene, &analytics);
    driver.step();

    const Json pane = driver.ok({{"cmd", "find"}, {"path", "Game 16 Mist Removal(Clone)/Mist"}})["object"];
    const float middle = pane["screen"][1];
    // Rows across the screen over the pane's height and a little beyond.
    for (float y = middle - 700.0f; y <= middle + 700.0f && driver.get("RemoveMoist", "remainingPixels") != 0; y += 40.0f) {
        driver.touch(0, "began", {0.0f, y});
        driver.step();
        for (float x = 0.0f; x <= 1080.0f; x += 45.0f) {
            driver.touch(0, "moved", {x, y});
            driver.step();
        }
        driver.touch(0, "ended", {1080.0f, y});
        driver.step();
    }
    EXPECT_EQ(driver.get("RemoveMoist", "remainingPixels"), 0);
    EXPECT_EQ(driver.get("RemoveMoist", "img")["active"], true);
    EXPECT_EQ(driver.get("RemoveMoist", "again"), false);
    driver.seconds(3.6);
    EXPECT_EQ(driver.get("RemoveMoist", "framnum"), 1);
    EXPECT_EQ(driver.get("RemoveMoist", "frames")[1], "mist-picture-1");
    EXPECT_EQ(driver.get("RemoveMoist", "img")["active"], false);
    EXPECT_GT(driver.get("RemoveMoist", "remainingPixels"), 0);
}

}  // namespace
}  // namespace tb
