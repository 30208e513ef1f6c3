/*
 * Checks the remote config client against an HTTP server on the same machine, from settings and
 * fetch through to the values it hands out. A test serves an answer, points the client at it,
 * fetches, activates and then reads the values by key. Answers reach their callbacks on scene
 * frames, so a test has to keep stepping the scene, and the network side runs in real time
 * meanwhile. The server's request count shows whether a fetch asked the network at all.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/scene.h"
#include "services/app_services/app_services_platform.h"
#include "platform/device_services.h"
#include "tests/services/app_services/local_http_server.h"

namespace tb {
namespace {

using namespace std::chrono_literals;
using Answer = test::LocalHttpServer::Answer;

class RemoteConfigClientTest : public ::testing::Test {
protected:
    // One default for each type the tests read. The list is a string that holds JSON text, not a
    // JSON array, so a document has to send it as a string too.
    RemoteConfigClientTest() {
        scene.services().device = &device;
        client().setDefaults({{"flag", true}, {"timer", 15.0}, {"list", std::string("[10,20,30,40]")}});
    }

    RemoteConfigClient& client() { return appServices(scene).remoteConfig(); }

    // Fetches, stepping frames (and waiting in real time) until it answers.
    FetchStatus fetchAndWait(std::chrono::seconds cacheExpiration = 0s) {
        // Stays empty until the callback runs, which tells "no answer yet" apart from every status
        // the client can report.
        std::optional<FetchStatus> answer;
        client().fetch(cacheExpiration, [&](FetchStatus status) { answer = status; });
        EXPECT_FALSE(answer) << "answered inside the call";
        // The limit is in real time because the server answers in real time; the 1 ms sleep keeps
        // the frames from racing far ahead of it.
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (!answer && std::chrono::steady_clock::now() < giveUp) {
            scene.frame(1.0f / 60);
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(answer) << "no answer";
        EXPECT_EQ(client().lastFetchStatus(), answer.value_or(FetchStatus::noFetchYet));
        return answer.value_or(FetchStatus::noFetchYet);
    }

    // The values switch inside activate() itself; the frame gives callbacks that are due later a
    // chance to run before the test goes on.
    void activateNow() {
        client().activate();
        scene.frame(1.0f / 60);
    }

    // The scene's services hold a pointer to this. Members are destroyed in reverse order, so it
    // has to be declared before the scene to outlive it.
    DeviceServices device;
    test::LocalHttpServer server;
    Scene scene;  // after the server: its fetch worker is cancelled and joined first
};

// One served answer, the status the fetch must report for it, and what the three getters must read
// after activation. Cases that fail expect the defaults of the fixture.
struct DocumentCase {
    const char* name;
    Answer answer;
    FetchStatus status;
    // The active values after activation.
    bool flag;
    double timer;
    std::string list;
};

TEST_F(RemoteConfigClientTest, FetchedDocumentsOverrideTheDefaultsOnlyWhenTheyAreJsonObjects) {
    // Appended to "{}" this gives valid JSON with trailing spaces, two bytes longer than this
    // string, so only the size limit can make that case fail.
    const std::string big(RemoteConfigClient::kMaxDocumentBytes + 1, ' ');
    const DocumentCase cases[] = {
        {"all three types", {200, R"({"flag":false,"timer":0,"list":"[]","extra":1})"}, FetchStatus::success,
         false, 0.0, "[]"},
        {"a member of another type is skipped", {200, R"({"flag":null,"timer":[1],"list":"[5,5]"})"},
         FetchStatus::success, true, 15.0, "[5,5]"},
        {"a value of the wrong type reads the default", {200, R"({"flag":"no","timer":"3","list":7})"},
         FetchStatus::success, true, 15.0, "[10,20,30,40]"},
        {"an empty object", {200, "{}"}, FetchStatus::success, true, 15.0, "[10,20,30,40]"},
        {"an array", {200, "[]"}, FetchStatus::failure, true, 15.0, "[10,20,30,40]"},
        {"garbage", {200, "{\"flag\": fal\x01se"}, FetchStatus::failure, true, 15.0, "[10,20,30,40]"},
        {"an empty body", {200, ""}, FetchStatus::failure, true, 15.0, "[10,20,30,40]"},
        {"not found", {404, R"({"flag":false})"}, FetchStatus::failure, true, 15.0, "[10,20,30,40]"},
        {"too large", {200, "{}" + big}, FetchStatus::failure, true, 15.0, "[10,20,30,40]"},
    };
    for (const DocumentCase& c : cases) {
        SCOPED_TRACE(c.name);
        server.serve("/config", c.answer);
        client().setUrl(server.url("/config"));
        EXPECT_EQ(fetchAndWait(), c.status);
        activateNow();
        EXPECT_EQ(client().getBool("flag"), c.flag);
        EXPECT_EQ(client().getDouble("timer"), c.timer);
        EXPECT_EQ(client().getString("list"), c.list);
        // Back to the defaults for the next case.
        server.serve("/config", {200, "{}"});
        // Activating an empty object drops the overrides of the case before. Without it the first
        // case's flag=false and timer=0 would still be active when the second case expects true
        // and 15.0.
        fetchAndWait();
        activateNow();
    }
}

TEST_F(RemoteConfigClientTest, FetchedValuesWaitForActivation) {
    server.serve("/config", {200, R"({"timer":3})"});
    client().setUrl(server.url("/config"));
    ASSERT_EQ(fetchAndWait(), FetchStatus::success);
    // A successful fetch alone changes nothing: 3 has arrived, but reads still give the default
    // until activate().
    EXPECT_EQ(client().getDouble("timer"), 15.0);

    std::vector<bool> activated;
    // The new value is readable as soon as activate() returns, while the callback waits for a
    // frame. The first call reports true because values were waiting; the second finds nothing new
    // and reports false.
    client().activate([&](bool changed) { activated.push_back(changed); });
    EXPECT_EQ(client().getDouble("timer"), 3.0);
    client().activate([&](bool changed) { activated.push_back(changed); });
    EXPECT_TRUE(activated.empty());
    scene.frame(1.0f / 60);
    scene.frame(1.0f / 60);
    EXPECT_EQ(activated, (std::vector<bool>{true, false}));
}

TEST_F(RemoteConfigClientTest, RedirectsAreFollowedUpToALimit) {
    server.serve("/moved", {302, "", 0ms, server.url("/config")});
    server.serve("/config", {200, R"({"timer":4})"});
    server.serve("/loop", {302, "", 0ms, server.url("/loop")});
    client().setUrl(server.url("/moved"));
    EXPECT_EQ(fetchAndWait(), FetchStatus::success);
    client().setUrl(server.url("/loop"));
    EXPECT_EQ(fetchAndWait(), FetchStatus::failure);
    // Seven at most: two for /moved and then /config, one for the first request to /loop, and up
    // to four more for the redirects followed from it.
    EXPECT_LE(server.requests(), 2 + 1 + 4);
}

TEST_F(RemoteConfigClientTest, WithoutAUrlOrANetworkTheFetchFailsOnALaterFrameWithoutAsking) {
    server.serve("/config", {200, R"({"timer":1})"});
    // fetchAndWait() also checks that the callback did not run inside fetch(), so even a failure
    // known at once has to be reported on a later frame.
    EXPECT_EQ(fetchAndWait(), FetchStatus::failure);  // no URL yet
    client().setUrl(server.url("/config"));
    device.setReachable(false);
    EXPECT_EQ(fetchAndWait(), FetchStatus::failure);
    activateNow();
    EXPECT_EQ(server.requests(), 0);
    EXPECT_EQ(client().getDouble("timer"), 15.0);
}

TEST_F(RemoteConfigClientTest, ASlowAnswerTimesOutAndAZeroTimeOutMeansTheDefaultOne) {
    server.serve("/slow", {200, R"({"timer":2})", 1500ms});
    client().setUrl(server.url("/slow"));
    client().setConfigSettings({200ms, 0ms});
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(fetchAndWait(), FetchStatus::failure);
    // The server holds its answer for 1500 ms, so ending before 1200 ms shows that the 200 ms
    // limit stopped the fetch and not the late answer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1200ms);

    server.serve("/slow", {200, R"({"timer":2})", 300ms});
    // Taken literally, a limit of 0 ms would fail against an answer that takes 300 ms; success
    // shows that zero selects a longer default.
    client().setConfigSettings({0ms, 0ms});
    EXPECT_EQ(fetchAndWait(), FetchStatus::success);
}

TEST_F(RemoteConfigClientTest, CachedValuesAndTheMinimumIntervalSpareTheNetwork) {
    server.serve("/config", {200, R"({"timer":5})"});
    client().setUrl(server.url("/config"));
    client().setConfigSettings({0ms, std::chrono::milliseconds(3600 * 1000)});
    ASSERT_EQ(fetchAndWait(), FetchStatus::success);
    // The values are only moments old, well inside the hour allowed here, so the fetch succeeds
    // without a request.
    EXPECT_EQ(fetchAndWait(std::chrono::hours(1)), FetchStatus::success);
    // Zero accepts no cached values, so this fetch would need the network, and the minimum
    // interval of 3600 s refuses it. The one request counted below is the first fetch.
    EXPECT_EQ(fetchAndWait(0s), FetchStatus::throttled);
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(RemoteConfigClientTest, BadSettingsFailAndLeaveTheOldOnes) {
    std::optional<bool> ok;
    client().setConfigSettings({-1ms, 0ms}, [&](bool succeeded) { ok = succeeded; });
    scene.frame(1.0f / 60);
    // Tests that the optional is empty, not that it holds false: the callback has not run after
    // one frame and arrives on the second.
    EXPECT_FALSE(ok);
    scene.frame(1.0f / 60);
    EXPECT_EQ(ok, false);
    EXPECT_EQ(client().configSettings().fetchTimeout, 0ms);
}

TEST_F(RemoteConfigClientTest, ASceneGoingAwayStopsARunningFetchAtOnce) {
    server.serve("/slow", {200, "{}", 5000ms});
    // Held by pointer so that the test can destroy the scene in the middle of a fetch; `remote`
    // belongs to it and must not be used after the reset.
    auto doomed = std::make_unique<Scene>();
    bool answered = false;
    RemoteConfigClient& remote = appServices(*doomed).remoteConfig();
    remote.setUrl(server.url("/slow"));
    remote.fetch(0s, [&](FetchStatus) { answered = true; });
    EXPECT_TRUE(remote.fetchRunning());
    // Gives the request time to reach the server, which then holds its answer for five seconds.
    // Destroying the scene in under one second therefore means the fetch was cancelled, not waited
    // for.
    std::this_thread::sleep_for(50ms);
    const auto started = std::chrono::steady_clock::now();
    doomed.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1000ms);
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace tb
