// Extreme values through the driver, as a script or a broken device may send
// them: touches far off the screen and fields or arguments that size loops
// and allocations. The game goes on with finite state, in bounded time.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "tests/support/game_app.h"

namespace tb {
namespace {

bool finiteVector(const Json& v) {
    if (!v.is_array()) return false;
    for (const Json& x : v)
        if (!x.is_number() || !std::isfinite(x.get<double>())) return false;
    return true;
}

TEST(HubExtremesTest, ATouchFarOffTheScreenCannotPoisonTheCube) {
    test::TempFolder temp;
    test::HubApp app(temp.path());
    ASSERT_TRUE(app.runToStartPanel(/*online=*/false));
    app.call("LauchGame", {2});
    app.step(150);  // past the opening shuffle
    // Beside the cube (a spin), then on it (a layer turn), each flung far off the screen.
    app.send({{"cmd", "swipe"}, {"from", {60, 1000}}, {"to", {1e22, -1e22}}, {"seconds", 0.2}});
    app.step(60);
    app.send({{"cmd", "swipe"}, {"from", {540, 1040}}, {"to", {1e22, 1040}}, {"seconds", 0.2}});
    app.step(120);
    const std::string cube = app.currentGame() + "/rubikCube";
    const Json found = app.find(cube);
    ASSERT_TRUE(found["ok"].get<bool>()) << found.dump();
    EXPECT_TRUE(finiteVector(found["object"]["euler"])) << found.dump();
    const Json tree = app.send({{"cmd", "tree"}, {"path", cube}})["tree"];
    ASSERT_FALSE(tree["children"].empty());
    for (const Json& piece : tree["children"]) {
        const Json at = app.find(cube + "/" + piece["name"].get<std::string>())["object"]["position"];
        EXPECT_TRUE(finiteVector(at)) << piece.dump();
    }
}

TEST(HubExtremesTest, HugeSizesAndIndicesAreBounded) {
    test::TempFolder temp;
    test::HubApp app(temp.path());
    app.step();
    app.call("LauchGame", {29});
    app.step(10);
    for (const int size : {1 << 30, 100000, -5}) {
        app.send({{"cmd", "call"}, {"component", "DrawingCanvas"}, {"method", "TogglePencilWithSize"}, {"args", {size}}});
        EXPECT_TRUE(app.send({{"cmd", "tap"}, {"x", 540}, {"y", 1000}})["ok"].get<bool>()) << size;
        app.step(2);
    }
    for (const int index : {INT_MAX, INT_MIN, -1}) {
        const Json reply = app.send(
            {{"cmd", "call"}, {"component", "DrawingCanvas"}, {"method", "framesbutton"}, {"args", {index}}});
        EXPECT_TRUE(reply["ok"].get<bool>()) << reply.dump();
    }
    app.call("BackFunction");
    app.step(2);

    app.call("LauchGame", {3});
    app.step(10);
    const Json set = app.send({{"cmd", "set"}, {"component", "ScreenManager"}, {"field", "screenHeight"}, {"value", INT_MAX}});
    EXPECT_TRUE(set["ok"].get<bool>()) << set.dump();
    app.step(3);
    const Json height = app.send({{"cmd", "get"}, {"component", "ScreenManager"}, {"field", "screenHeight"}})["value"];
    EXPECT_LE(height.get<int>(), 512);
    app.send({{"cmd", "tap"}, {"x", 540}, {"y", 960}});
    app.step(3);
}

}  // namespace
}  // namespace tb
