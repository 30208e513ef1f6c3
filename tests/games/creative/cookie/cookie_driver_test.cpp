// A player's road through the automation driver: choose the triangle with
// its button, trace its outline with the needle and free the shape.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "games/creative/cookie/template.h"
#include "tests/support/scene_driver.h"
#include "tests/support/test_host.h"

namespace tb {
namespace {

// Plays one cookie from choice to reward through the scene driver, with clicks by object path and
// touches at screen points, and reads the state back by component and field name. This name is the
// root of those paths, so it must match the spawned copy. The host and analytics are set up before
// the spawn.
const std::string kGame = "Game 43 Cookie Carving(Clone)";

TEST(CookieDriverTest, TracingTheChosenShapeFreesItAndTheNextShapeFollows) {
    Scene scene;
    scene.screen() = {1080, 1920};
    RecordingAnalytics analytics;
    scene.services().analytics = &analytics;
    test::TestHost host(scene);
    scene.spawn(cookieCarvingTemplate("Game 43 Cookie Carving"), {}, {});
    test::SceneDriver driver(scene, &analytics);
    driver.step();
    driver.ok({{"cmd", "click"}, {"path", kGame + "/Canvas/Shapes/Shape 2"}});
    driver.step();
    // The names in the scene count from 1 and the field from 0, so the button "Shape 2" gives
    // index 1.
    ASSERT_EQ(driver.get("DalgonaManager", "currentshapeint"), 1);

    auto screenOfPiece = [&](int k) {
        // Asks the driver for the piece's current screen position, so the path holds no fixed
        // pixel numbers.
        const Json o = driver.ok({{"cmd", "find"}, {"path", kGame + "/Dalgona/Shapes/Shape 2/Piece " + std::to_string(k)}});
        return Vec2{o["object"]["screen"][0], o["object"]["screen"][1]};
    };
    driver.touch(0, "began", screenOfPiece(1));
    driver.step();
    for (int k = 1; k <= 34; ++k) {
        driver.touch(0, "moved", screenOfPiece(k));
        // Each move is given two frames to take effect before the finger goes on to the next
        // piece.
        driver.step(2);
    }
    driver.touch(0, "ended", screenOfPiece(34));
    driver.step();
    EXPECT_EQ(driver.get("DalgonaManager", "counter"), 1);
    EXPECT_EQ(driver.get("DalgonaManager", "iscompleted"), true);
    EXPECT_EQ(driver.get("DalgonaManager", "img")["active"], true);
    driver.seconds(2.6);
    EXPECT_EQ(driver.get("DalgonaManager", "currentshapeint"), 2);
    EXPECT_EQ(driver.get("DalgonaManager", "iscompleted"), false);
    EXPECT_EQ(driver.get("DalgonaManager", "cutcounter"), 0);
}

}  // namespace
}  // namespace tb
