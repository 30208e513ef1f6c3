// A player's road through the automation driver: take up the sponge, scrub
// the whole dish clean, watch the rinse and get the next dish.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "games/creative/dishes/template.h"
#include "tests/support/scene_driver.h"
#include "tests/support/test_host.h"

namespace tb {
namespace {

// Plays the scene from outside: touches go in through the driver, and DishWashManager's fields are
// read back by name. Screen positions are looked up from the live scene before the first touch,
// and a step follows each touch so that a frame runs on it.
const std::string kGame = "Game 40 Dish Washing(Clone)";

TEST(DishDriverTest, ScrubbingTheDishCleanRinsesItAndTheNextDishComes) {
    Scene scene;
    scene.screen() = {1080, 1920};
    RecordingAnalytics analytics;
    scene.services().analytics = &analytics;
    test::TestHost host(scene);
    scene.spawn(dishWashingTemplate("Game 40 Dish Washing"), {}, {});
    test::SceneDriver driver(scene, &analytics);
    driver.seconds(2.5);  // the dish has come in and settled
    ASSERT_EQ(driver.get("DishWashManager", "Iswashing"), true);

    auto screenOf = [&](const std::string& path) {
        const Json o = driver.ok({{"cmd", "find"}, {"path", kGame + "/" + path}});
        return Vec2{o["object"]["screen"][0], o["object"]["screen"][1]};
    };
    const Vec2 sponge = screenOf("Spong");
    const Vec2 dish = screenOf("Dish");
    driver.touch(0, "began", sponge);
    driver.step();
    // Carries the finger over in ten equal parts, one a frame: at i = 5 it is halfway between
    // sponge and dish.
    for (int i = 1; i <= 10; ++i) {
        driver.touch(0, "moved", sponge + (dish - sponge) * (static_cast<float>(i) / 10.0f));
        driver.step();
    }
    EXPECT_EQ(driver.get("DishWashManager", "plan")["active"], true);
    // Sweeps up to 29 rows of 25 touches, 30 pixels between rows and 40 along them. Dirt is
    // checked only between rows, so a row once begun is finished.
    for (float dy = -420.0f; dy <= 420.0f && driver.get("DishWashManager", "dirtLeft") != 0; dy += 30.0f) {
        for (float dx = -480.0f; dx <= 480.0f; dx += 40.0f) {
            driver.touch(0, "moved", dish + Vec2{dx, dy});
            driver.step();
        }
    }
    driver.touch(0, "ended", dish);
    driver.step();
    EXPECT_EQ(driver.get("DishWashManager", "dirtLeft"), 0);
    EXPECT_EQ(driver.get("DishWashManager", "Cleaningtext")["active"], true);
    EXPECT_EQ(driver.get("DishWashManager", "img")["active"], true);
    EXPECT_EQ(driver.get("DishWashManager", "Waterpipe")["active"], true);
    driver.seconds(7.1);
    EXPECT_EQ(driver.get("DishWashManager", "palatenum"), 1);
    // A full load again: at 3.8 per percent, 380 is 100%.
    EXPECT_EQ(driver.get("DishWashManager", "dirtLeft"), 380);
}

}  // namespace
}  // namespace tb
