// A headless screenshot of the demo scene through the driver, checked where
// the sky, the spinner and a button must show.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "tests/support/demo_scene.h"
#include "engine/driver/driver.h"
#include "engine/render/png.h"
#include "tests/support/temp_folder.h"


namespace tb {
namespace {

// Asks the driver to find the object at `path` and reads the first two numbers of the array stored
// under `key`. World objects are read through "screen" and interface objects through "position",
// so the key must suit the kind of object.
Vec2 screenPoint(App& app, const std::string& path, const char* key) {
    const Json found = app.driver().handle({{"id", 1}, {"cmd", "find"}, {"path", path}});
    const Json& p = found["object"][key];
    return {p[0].get<float>(), p[1].get<float>()};
}

TEST(DemoScreenshot, ShowsTheSkyTheSpinnerAndTheButtons) {
    test::TempFolder temp;
    const std::filesystem::path& folder = temp.path();
    Options options;
    options.headless = options.driver = true;
    options.dataDir = folder.string();
    // The same two numbers are expected back as the size of the picture.
    options.screenWidth = 540;
    options.screenHeight = 960;
    App app(options, buildDemoScene);
    ASSERT_EQ(app.error(), "");
    // The scene runs thirty frames first, so the picture shows it at work and not as it was just
    // built.
    app.driver().handle({{"id", 1}, {"cmd", "step"}, {"frames", 30}});
    const std::string file = (folder / "demo.png").string();
    const Json reply = app.driver().handle({{"id", 2}, {"cmd", "screenshot"}, {"path", file}});
    ASSERT_EQ(reply["ok"], true) << reply.dump();

    std::string error;
    std::unique_ptr<Texture> shot = loadPng(file, &error);
    ASSERT_NE(shot, nullptr) << error;
    ASSERT_EQ(shot->width(), 540);
    ASSERT_EQ(shot->height(), 960);

    const Color32 sky = shot->getPixel(20, 900);
    // Channels are compared with each other, with a margin, so shading may change the exact colour
    // without failing the test.
    EXPECT_GT(sky.b, sky.r + 30) << "sky";

    const Vec2 spinner = screenPoint(app, "Demo/Spinner", "screen");
    // The point goes into getPixel unflipped, so the rows of the picture must count from the same
    // edge as the screen coordinates.
    const Color32 cube = shot->getPixel(static_cast<int>(spinner.x), static_cast<int>(spinner.y));
    EXPECT_GT(cube.r, cube.b + 60) << "the orange spinner";

    // Interface objects sit at their screen pixels.
    const Vec2 pop = screenPoint(app, "Canvas/Panel/Pop", "position");
    const Vec2 drop = screenPoint(app, "Canvas/Panel/Drop", "position");
    // Both samples lie 60 pixels left of and 20 below the reported y value. They must still land
    // on the coloured face, so a smaller button in the demo scene would fail here.
    const Color32 red = shot->getPixel(static_cast<int>(pop.x) - 60, static_cast<int>(pop.y) - 20);
    const Color32 blue = shot->getPixel(static_cast<int>(drop.x) - 60, static_cast<int>(drop.y) - 20);
    EXPECT_GT(red.r, red.b + 60) << "the Pop button";
    EXPECT_GT(blue.b, blue.r + 60) << "the Drop button";

    EXPECT_GT(app.driver().handle({{"id", 3}, {"cmd", "world"}})["world"]["drawCalls"].get<int>(), 3);

    // A place the picture cannot go is the request's fault, not the renderer's.
    const Json unwritable =
        app.driver().handle({{"id", 4}, {"cmd", "screenshot"}, {"path", (folder / "none" / "x.png").string()}});
    EXPECT_EQ(unwritable["error"]["type"], "badRequest");
}

}  // namespace
}  // namespace tb
