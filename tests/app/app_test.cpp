// The app in-process: its command line, and the demo scene driven through
// the automation driver as a test would drive any game.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/app.h"
#include "tests/support/demo_scene.h"
#include "app/options.h"
#include "engine/driver/driver.h"
#include "tests/support/temp_folder.h"

namespace tb {
namespace {

// One full command line must parse into its fields, then each broken one must give an error.
TEST(OptionsTest, FlagsAndTheirErrors) {
    const ParsedOptions ok = parseOptions({"--headless", "--driver", "--seed", "42", "--screen", "720x1280",
                                           "--data-dir", "/tmp/x", "--frames", "5", "--services", "s.json"});
    ASSERT_EQ(ok.error, "");
    EXPECT_TRUE(ok.options.headless && ok.options.driver);
    EXPECT_EQ(ok.options.seed, 42u);
    EXPECT_EQ(ok.options.screenWidth, 720);
    EXPECT_EQ(ok.options.screenHeight, 1280);
    EXPECT_EQ(ok.options.dataDir, "/tmp/x");
    EXPECT_EQ(ok.options.frames, 5);
    EXPECT_EQ(ok.options.servicesFile, "s.json");

    // The list covers a missing value, a negative number, digits followed by letters, sizes out of
    // range, an empty folder and an unknown flag. A lone --driver is refused too, although it
    // passes beside --headless above.
    const std::vector<std::vector<std::string>> bad = {
        {"--seed"}, {"--seed", "-1"}, {"--seed", "12abc"}, {"--screen", "720"}, {"--screen", "0x0"},
        {"--screen", "99999x10"}, {"--frames", "-3"}, {"--data-dir", ""}, {"--driver"}, {"--wat"}};
    for (const auto& args : bad) EXPECT_NE(parseOptions(args).error, "") << args.front();
}

// Each test gets its own temporary data folder, so nothing saved by one test reaches another.
// `folder` refers into `temp`, which must therefore stay declared before it.
class AppTest : public ::testing::Test {
protected:
    test::TempFolder temp;
    const std::filesystem::path& folder = temp.path();
    Options headless() {
        Options o;
        o.headless = true;
        o.driver = true;
        o.dataDir = folder.string();
        return o;
    }
    // Sends one JSON command line and parses the reply. A reply that is not valid JSON throws,
    // which fails the test.
    static Json send(App& app, const std::string& line) { return Json::parse(app.driver().handleLine(line)); }
};

TEST_F(AppTest, DemoSceneRespondsToTapsThroughTheDriverAndKeepsTheCount) {
    {
        // The inner block ends this app before the second one opens the same data folder, so the
        // count read at the end must have come from storage.
        App app(headless(), buildDemoScene);
        ASSERT_EQ(app.error(), "");
        EXPECT_EQ(send(app, R"({"id":1,"cmd":"step","frames":2})")["ok"], true);
        EXPECT_EQ(send(app, R"({"id":2,"cmd":"tap","x":100,"y":1700})")["ok"], true);
        // No step is sent between the tap and this read, so the tap command itself must have run
        // far enough for the toy to count it.
        EXPECT_EQ(send(app, R"({"id":3,"cmd":"get","component":"DemoToy","field":"taps"})")["value"], 1);
        EXPECT_EQ(send(app, R"({"id":4,"cmd":"settings"})")["settings"]["demoTaps"], 1);
        EXPECT_EQ(send(app, R"({"id":5,"cmd":"events"})")["events"], Json::parse(R"(["demo_tap"])"));
        EXPECT_EQ(send(app, R"({"id":6,"cmd":"find","path":"Demo/Spinner"})")["object"]["path"], "Demo/Spinner");
        send(app, R"({"id":7,"cmd":"key","name":"back"})");
        send(app, R"({"id":8,"cmd":"step"})");
        EXPECT_EQ(send(app, R"({"id":9,"cmd":"platform"})")["platform"]["quitRequested"], true);
    }
    App again(headless(), buildDemoScene);
    send(again, R"({"id":1,"cmd":"step"})");
    EXPECT_EQ(send(again, R"({"id":2,"cmd":"get","component":"DemoToy","field":"taps"})")["value"], 1);
}

TEST_F(AppTest, DemoBlocksLandWithAKnockAndHopWhenTouchedThroughTheMainCamera) {
    App app(headless(), buildDemoScene);
    // Gives the blocks 120 frames to fall and settle before their height is read.
    send(app, R"({"id":1,"cmd":"step","frames":120})");
    EXPECT_GE(send(app, R"({"id":2,"cmd":"get","path":"Demo/Block1","component":"DemoBlock","field":"knocks"})")["value"], 1);
    const Json resting = send(app, R"({"id":3,"cmd":"find","path":"Demo/Block1"})")["object"];
    EXPECT_NEAR(resting["position"][1].get<float>(), 0.25f, 0.05f);  // on the table top

    // The block lives in the world, so the tap uses the screen point that the driver reports for
    // it, not its position.
    const Json screen = resting["screen"];
    Json tap = {{"id", 4}, {"cmd", "tap"}, {"x", screen[0]}, {"y", screen[1]}};
    ASSERT_EQ(Json::parse(app.driver().handleLine(tap.dump()))["ok"], true);
    send(app, R"({"id":5,"cmd":"step","frames":6})");
    // Resting height was at most 0.30, so more than 0.5 after six frames can only be a hop, not
    // settling.
    EXPECT_GT(send(app, R"({"id":6,"cmd":"find","path":"Demo/Block1"})")["object"]["position"][1].get<float>(), 0.5f);

    // A click on an interface button reaches the toy and is not a tap on the world.
    const int taps = send(app, R"({"id":7,"cmd":"get","component":"DemoToy","field":"taps"})")["value"];
    // For an interface object the position itself serves as the tap point, unlike the block above.
    const Json pop = send(app, R"({"id":8,"cmd":"find","path":"Canvas/Panel/Drop"})")["object"]["position"];
    tap = {{"id", 9}, {"cmd", "tap"}, {"x", pop[0]}, {"y", pop[1]}};
    app.driver().handleLine(tap.dump());
    // The mouse test below ends with 4 drops without pressing this button, so 5 shows that the
    // click added one.
    EXPECT_EQ(send(app, R"({"id":10,"cmd":"get","component":"DemoToy","field":"drops"})")["value"], 5);
    EXPECT_EQ(send(app, R"({"id":11,"cmd":"get","component":"DemoToy","field":"taps"})")["value"], taps);
}

// What the window loop feeds in: the left mouse button and its moves.
TEST_F(AppTest, TheMousePressesDemoButtonsAndDragsTheScrollView) {
    App app(headless(), buildDemoScene);
    // Asks the driver anew at each call, so the same path gives the moved position after a scroll.
    auto position = [&](const char* path) {
        const Json p = send(app, std::string(R"({"id":1,"cmd":"find","path":")") + path + "\"}")["object"]["position"];
        return Vec2{p[0].get<float>(), p[1].get<float>()};
    };
    auto frame = [&] { app.stepFrame(App::kHeadlessFrameTime); };
    frame();
    Input& input = app.scene().input();

    const Vec2 pop = position("Canvas/Panel/Pop");
    input.mouseMove(pop);
    // Press and release get a frame each, so the button meets them as two separate steps.
    input.mouseButton(true, pop);
    frame();
    input.mouseButton(false, pop);
    frame();
    EXPECT_GT(send(app, R"({"id":2,"cmd":"get","path":"Demo/Burst","component":"ParticleSystem","field":"particleCount"})")["value"], 0);

    const Vec2 before = position("Canvas/Panel/ScrollView/Content");
    const Vec2 from = position("Canvas/Panel/ScrollView");
    input.mouseButton(true, from);
    frame();
    // Ten moves of 20 units, one per frame: i = 3 puts the pointer 60 above the start and i = 10
    // puts it 200 above, where the button is released. The check asks for just over half of that
    // distance.
    for (int i = 1; i <= 10; ++i) {
        input.mouseMove(from + Vec2{0.0f, 20.0f * static_cast<float>(i)});
        frame();
    }
    input.mouseButton(false, from + Vec2{0.0f, 200.0f});
    frame();
    EXPECT_GT(position("Canvas/Panel/ScrollView/Content").y, before.y + 100.0f);
    // The drag must scroll only: the drop count stays at its starting 4.
    EXPECT_EQ(send(app, R"({"id":3,"cmd":"get","component":"DemoToy","field":"drops"})")["value"], 4);
}

TEST_F(AppTest, ServicesFileIsCheckedAndApplied) {
    struct Case {
        const char* content;
        bool ok;
        const char* named = "";  // a word the error must name
    };
    // "[1]" is valid JSON but not an object. The last case pairs a good key with a misspelt one:
    // unknown keys must be refused by name, not ignored.
    for (const Case& c : {Case{R"({"reachable":false})", true}, Case{"not json", false}, Case{"[1]", false},
                          Case{R"({"reachable":"no"})", false, "reachable"},
                          Case{R"({"reachable":false,"reachble":true})", false, "reachble"}}) {
        const auto file = folder / "services.json";
        // The stream is a temporary, closed at the end of this statement, so the content is on
        // file before the app reads it. Opening it also clears the previous case's text.
        std::ofstream(file) << c.content;
        Options o = headless();
        o.servicesFile = file.string();
        App app(o, buildDemoScene);
        EXPECT_EQ(app.error().empty(), c.ok) << c.content;
        EXPECT_NE(app.error().find(c.named), std::string::npos) << app.error();
        if (c.ok) {
            EXPECT_FALSE(app.device().reachable());
        }
    }
    // A missing file, a folder and a FIFO: one message each, no exception, no wait.
    std::filesystem::create_directory(folder / "services.d");
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here,
    // so an app that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo((folder / "services.fifo").c_str(), 0600), 0);
    for (const char* name : {"nope.json", "services.d", "services.fifo"}) {
        Options bad = headless();
        bad.servicesFile = (folder / name).string();
        EXPECT_NE(App(bad).error().find("cannot be read"), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace tb
