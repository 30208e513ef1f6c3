// The cube game as automation sees it: its buttons clicked, its move text
// called and its state read through the driver.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "games/puzzle/rubik/template.h"
#include "platform/analytics_log.h"
#include "tests/support/scene_driver.h"

namespace tb::test {
namespace {

// Drives the game through JSON requests alone, with components, methods and fields looked up by
// name, so renaming any of them breaks these requests. The first step is needed for the launch
// shuffle to run; before it there would be no shuffled state to see.
TEST(RubikDriver, ButtonsAndMovesThroughTheDriver) {
    Scene scene;
    RecordingAnalytics analytics;
    scene.services().analytics = &analytics;
    scene.spawn(rubiksCubeTemplate("Game 2 Rubik's Cube"));
    SceneDriver driver(scene, &analytics);
    const auto ok = [&](std::string_view request) { return driver.ok(request); };
    const char* atOrigin = R"({"cmd":"call","component":"RubikCube","method":"_IsSameInfo"})";
    ok(R"({"cmd":"step"})");
    EXPECT_FALSE(ok(atOrigin)["value"].get<bool>());

    ok(R"({"cmd":"click","path":"Game 2 Rubik's Cube(Clone)/Canvas/Buttons/ResetButton"})");
    EXPECT_TRUE(ok(atOrigin)["value"].get<bool>());
    ok(R"({"cmd":"call","component":"RubikCube","method":"Rotate","args":["R U"]})");
    // R and U arrive as axes 0 and 1, both on floor 0 with a quarter turn of 90, in the order they
    // were played.
    const Json history = ok(R"({"cmd":"get","component":"RubikCube","field":"rotateActionHistory"})")["value"];
    EXPECT_EQ(history, Json::parse(R"([{"axis":0,"floor":[0],"angle":90.0},{"axis":1,"floor":[0],"angle":90.0}])"));

    ok(R"({"cmd":"click","path":"Game 2 Rubik's Cube(Clone)/Canvas/Buttons/UndoButton"})");
    // Lets the first undo land before the second click.
    ok(R"({"cmd":"wait","component":"RubikCube","field":"animFinished","equals":true,"seconds":1})");
    ok(R"({"cmd":"click","path":"Game 2 Rubik's Cube(Clone)/Canvas/Buttons/UndoButton"})");
    ok(R"({"cmd":"step","seconds":0.4})");
    EXPECT_TRUE(ok(atOrigin)["value"].get<bool>());
    // Only button presses and the launch shuffle are logged; the Rotate call adds no event.
    EXPECT_EQ(ok(R"({"cmd":"events"})")["events"],
              Json::parse(R"(["grubikcube_btn_shuffle","grubikcube_btn_reset","grubikcube_btn_undo","grubikcube_btn_undo"])"));
}

}  // namespace
}  // namespace tb::test
