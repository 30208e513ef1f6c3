// Every game of the catalogue: launched by number, some seconds of touches,
// left by the back button. Nothing may crash, leak, stay behind or log a
// warning (an asset name with no generator, a binding to no method).
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "tests/support/game_app.h"
#include "tests/support/log_capture.h"

namespace tb {
namespace {

// Ten games a case, so that the cases run side by side.
class HubSmokeTest : public ::testing::TestWithParam<int> {};

TEST_P(HubSmokeTest, EveryGameLaunchesTakesTouchesAndLeaves) {
    test::TempFolder temp;
    test::HubApp app(temp.path());
    app.step();
    const std::size_t objectsInMenu = app.app().scene().roots().size();
    test::LogCapture log(/*quiet=*/false);
    for (int game = GetParam(); game < GetParam() + 10; ++game) {
        SCOPED_TRACE(game);
        app.app().settings().setInt("Unlocked" + std::to_string(game), 1);
        app.launch(game, 10);
        const std::string copy = app.currentGame();
        EXPECT_EQ(copy.rfind("Game " + std::to_string(game) + " ", 0), 0u) << copy;
        app.tap(540, 900);
        app.swipe({200, 500}, {900, 1400}, 0.3);
        app.touch(0, "began", 300, 700);
        app.touch(1, "began", 800, 1200);
        app.step(20);
        app.touch(0, "ended", 300, 700);
        app.touch(1, "canceled", 800, 1200);
        app.step(30);
        app.call("BackFunction");
        app.step(90);  // effects spawned outside the copy clean up after themselves
        EXPECT_EQ(app.app().scene().findPath(copy), nullptr);
        EXPECT_EQ(app.app().scene().roots().size(), objectsInMenu);
        for (const std::string& line : log.takeProblems()) ADD_FAILURE() << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, HubSmokeTest, ::testing::Values(1, 11, 21, 31, 41),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "From" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace tb
