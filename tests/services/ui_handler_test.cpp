/*
 * Runs the UIHandler in a bare scene and checks what it does to the remote config, with the app
 * services platform available and without it. The fixture installs the platform, adds the handler
 * and steps frames until the first fetch has answered or time is up. The tests then compare the
 * client's state, the captured log and the server's request count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/core/scene.h"
#include "services/app_services/app_services_platform.h"
#include "platform/log.h"
#include "services/remote_values.h"
#include "services/ui_handler.h"
#include "tests/services/app_services/local_http_server.h"

namespace tb {
namespace {

using namespace std::chrono_literals;

class UIHandlerTest : public ::testing::Test {
protected:
    UIHandlerTest() {
        setLogSink([this](LogLevel, const std::string& line) { log.push_back(line); });
        server.serve("/remote", {200, R"({"gpnextgamebtntimer":4})"});
    }
    // The sink captures `this`, so it has to be removed before the fixture and its log are gone.
    ~UIHandlerTest() override { setLogSink({}); }

    UIHandler& start(bool available) {
        // Installed before the handler is created, so that the handler finds this platform and its
        // URL when it starts.
        installAppServices(scene, {available, 0.0, server.url("/remote")});
        UIHandler& handler = scene.createObject("UIHandler").add<UIHandler>();
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        // Without the platform no fetch ever answers, so the scene's clock ends the loop after one
        // second, about 60 frames. The 10 s of real time are only a guard.
        while (client().lastFetchStatus() == FetchStatus::noFetchYet && std::chrono::steady_clock::now() < giveUp &&
               scene.clock().unscaledTime() < 1.0f) {
            scene.frame(1.0f / 60);
            std::this_thread::sleep_for(2ms);
        }
        return handler;
    }
    RemoteConfigClient& client() { return appServices(scene).remoteConfig(); }

    std::vector<std::string> log;
    test::LocalHttpServer server;
    Scene scene;
};

TEST_F(UIHandlerTest, WithThePlatformAvailableItConfiguresRegistersFetchesAndActivates) {
    UIHandler& handler = start(true);
    EXPECT_EQ(UIHandler::instance.get(), &handler);
    EXPECT_EQ(client().lastFetchStatus(), FetchStatus::success);
    EXPECT_EQ(client().configSettings().fetchTimeout, 0ms);
    EXPECT_EQ(client().configSettings().minimumFetchInterval, 0ms);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Remote config settings configured successfully."), 1);
    EXPECT_EQ(remoteValues(scene).getDouble(remote_keys::kNextGameButtonTimer), 4.0);
    // The served document has no such key, so this reads the default that the handler registered
    // with the client.
    EXPECT_EQ(client().getString(remote_keys::kLockedGames), "[10,20,30,40]");  // registered default
}

TEST_F(UIHandlerTest, WithThePlatformUnavailableNothingIsAskedAndTheTableDefaultsStand) {
    start(false);
    EXPECT_EQ(client().lastFetchStatus(), FetchStatus::noFetchYet);
    EXPECT_EQ(server.requests(), 0);
    // Here no defaults were registered with the client either; the values below come from the
    // fallback table behind remoteValues().
    EXPECT_FALSE(client().hasValue(remote_keys::kIsShowBanner));
    const RemoteValues& values = remoteValues(scene);
    EXPECT_TRUE(values.getBool(remote_keys::kShowRewardedRandom));
    EXPECT_TRUE(values.getBool(remote_keys::kIsShowBanner));
    EXPECT_EQ(values.getDouble(remote_keys::kNextGameButtonTimer), 15.0);
    EXPECT_EQ(values.getString(remote_keys::kLockedGames), "[10,20,30,40]");
}

}  // namespace
}  // namespace tb
