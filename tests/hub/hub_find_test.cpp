// What the driver's `find` reports of interface objects while a game with a
// camera of its own runs: they sit at their own pixels.
#include <gtest/gtest.h>

#include "tests/support/game_app.h"

namespace tb {
namespace {

TEST(HubFindTest, InterfaceObjectsShowAtTheirPixelsWhateverCameraAGameBrings) {
    test::TempFolder temp;
    test::HubApp app(temp.path());
    app.step();
    for (int game : {2, 8, 22}) {  // a perspective cube, a 3D stall, a 2D board
        SCOPED_TRACE(game);
        app.launch(game, 5);
        const Json back = app.find("Canvas/ControlPanel/BackButton")["object"];
        ASSERT_TRUE(back["screen"].is_array()) << back.dump();
        EXPECT_FLOAT_EQ(back["screen"][0].get<float>(), back["position"][0].get<float>());
        EXPECT_FLOAT_EQ(back["screen"][1].get<float>(), back["position"][1].get<float>());
        EXPECT_GE(back["screen"][0].get<float>(), 0.0f);
        EXPECT_LE(back["screen"][0].get<float>(), 1080.0f);
        EXPECT_GE(back["screen"][1].get<float>(), 0.0f);
        EXPECT_LE(back["screen"][1].get<float>(), 1920.0f);
        app.call("BackFunction");
        app.step(2);
    }
}

}  // namespace
}  // namespace tb
