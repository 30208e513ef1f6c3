// The hub makes the games' assets ahead of use: their definitions run in
// the first frame, the registry's worker makes them while the test's own
// thread does nothing, and it waits while a game runs.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/assets/assets.h"
#include "tests/support/game_app.h"
#include "tests/support/temp_folder.h"

namespace tb::test {
namespace {

TEST(HubAssetWarmingTest, TheGamesAssetsAreMadeOffTheMainThreadExceptWhileAGameRuns) {
    TempFolder data;
    HubApp app(data.path());
    app.step();
    EXPECT_EQ(app.get("AssetWarmer", "offThread"), true);
    EXPECT_EQ(app.get("AssetWarmer", "paused"), false);
    const std::size_t listed = assets().warmingLeft();
    EXPECT_GT(listed, 100u);   // every game's pictures, meshes and sounds

    bool progressed = false;
    for (int i = 0; i < 2000 && !progressed; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        progressed = assets().warmingLeft() < listed;
    }
    EXPECT_TRUE(progressed);

    app.launch(1);
    EXPECT_EQ(app.get("AssetWarmer", "paused"), true);
    app.call("BackFunction");
    app.step();
    EXPECT_EQ(app.get("AssetWarmer", "paused"), false);
}

}  // namespace
}  // namespace tb::test
