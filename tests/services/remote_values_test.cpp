// The remote values as the hub reads them 1.5 seconds after start, through
// the whole app: defaults without a network, a URL or the platform, and
// values served by a local server before or after that read.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "services/remote_values.h"

#include "tests/services/app_services/local_http_server.h"
#include "tests/services/services_app.h"
#include "tests/support/temp_folder.h"

namespace tb {
namespace {

using namespace std::chrono_literals;

// Game numbers in this list count from 1.
const std::vector<int> kDefaultLocks{10, 20, 30, 40};

// The member defaults are the values expected when nothing remote applies, so a case that writes
// {} expects every default to stand.
struct HubValues {
    bool randomVideo = true;
    bool banner = true;
    float timer = 15.0f;
    std::vector<int> locks = kDefaultLocks;
};

// The three flags are independent: the device's network, the app services platform, and whether
// the services file names a URL. The body is served in every case, even where nothing should ask
// for it.
struct ReadCase {
    const char* name;
    bool reachable;
    bool available;
    bool withUrl;
    std::string body;
    HubValues expected;
};

class RemoteValuesTest : public ::testing::Test {
protected:
    // An empty URL stands for none configured.
    Json servicesFile(bool reachable, bool available, const std::string& url) {
        return {{"reachable", reachable}, {"app_services", {{"available", available}, {"remote_config_url", url}}}};
    }
    // Shared by every app a test starts, so files written by one run are there for the next.
    test::TempFolder temp;
    test::LocalHttpServer server;
};

TEST_F(RemoteValuesTest, TheHubReadsWhatIsActiveAtOneAndAHalfSeconds) {
    // Values are judged one by one after the fetch, so a document can arrive intact and still
    // leave a default in place. An empty lock list is a valid value and locks nothing, while a
    // list that is too deep, too long or not a string falls back to the default.
    const ReadCase cases[] = {
        {"offline", false, true, true, R"({"gpnextgamebtntimer":1})", {}},
        {"no URL", true, true, false, R"({"gpnextgamebtntimer":1})", {}},
        {"platform unavailable", true, false, true, R"({"gpnextgamebtntimer":1})", {}},
        {"garbage", true, true, true, "<html>", {}},
        {"wrong types", true, true, true, R"({"gpnextgamebtntimer":"1","isshowbanner":0,"myIntArray":[5]})", {}},
        {"an empty lock list", true, true, true, R"({"myIntArray":"[]"})", {true, true, 15.0f, {}}},
        // Out of the range their use allows: the defaults stand.
        {"a timer of 1e308", true, true, true, R"({"gpnextgamebtntimer":1e308})", {}},
        {"a negative timer", true, true, true, R"({"gpnextgamebtntimer":-4})", {}},
        {"a lock list nested fifty thousand deep", true, true, true,
         R"({"myIntArray":")" + std::string(50000, '[') + std::string(50000, ']') + R"("})", {}},
        {"a lock value of arrays nested fifty thousand deep", true, true, true,
         R"({"myIntArray":)" + std::string(50000, '[') + std::string(50000, ']') + "}", {}},
        {"a lock list of a megabyte", true, true, true,
         R"({"myIntArray":"[)" + std::string(1 << 20, ' ') + R"(5]"})", {}},
        {"every value", true, true, true,
         R"({"show_rewarded_random":false,"isshowbanner":false,"gpnextgamebtntimer":0,"myIntArray":"[5,5]"})",
         {false, false, 0.0f, {5, 5}}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        server.serve("/remote", {200, c.body});
        // The server and its counter outlive each case, so only the difference belongs to this
        // app.
        const int requestsBefore = server.requests();
        test::ServicesApp app(temp.path(), servicesFile(c.reachable, c.available, c.withUrl ? server.url("/remote") : ""));
        ASSERT_TRUE(app.app().error().empty()) << app.app().error();
        // Stops short of the hub's read at 1.5 s. Offline and without a URL the fetch still
        // answers, with a failure; only an unavailable platform leaves the status at noFetchYet
        // and uses up the whole 1.4 s.
        app.stepUntil(1.4, [&] { return app.remote().lastFetchStatus() != FetchStatus::noFetchYet; });
        if (c.available) {
            EXPECT_LT(app.time(), 1.4) << "the fetch did not land before the read";
        }
        // Steps by what is left, so each case ends just past 1.6 s however early its fetch landed:
        // after an answer at 0.2 s, another 1.4 s.
        app.step(1.6 - app.time());  // past the read
        EXPECT_EQ(app.hub().showrewardonrandom, c.expected.randomVideo);
        EXPECT_EQ(app.hub().IsToShowBannerAd, c.expected.banner);
        EXPECT_EQ(app.hub().timeRequired, c.expected.timer);
        EXPECT_EQ(app.hub().firsttoeightunlock, c.expected.locks);
        for (int game = 1; game <= 50; ++game) {
            // Counts instead of looking for a single entry, so the duplicate in [5,5] simply means
            // that game 5 is locked. Game n has its symbol at index n - 1.
            const bool locked = std::count(c.expected.locks.begin(), c.expected.locks.end(), game) > 0;
            EXPECT_EQ(app.hub().Rwsymbol.at(static_cast<std::size_t>(game - 1))->activeSelf(), locked) << game;
        }
        // One request if the device is online, the platform available and a URL given; otherwise
        // none.
        EXPECT_EQ(server.requests() - requestsBefore, c.reachable && c.available && c.withUrl ? 1 : 0);
    }
}

TEST_F(RemoteValuesTest, ValuesThatArriveAfterTheReadAreActiveButNotReadAgain) {
    server.serve("/remote", {200, R"({"gpnextgamebtntimer":2,"myIntArray":"[7]"})", 2000ms});
    test::ServicesApp app(temp.path(), servicesFile(true, true, server.url("/remote")));
    // A hundred frames of 1/60 s are about 1.67 s of app time, past the read at 1.5 s. Without
    // pauses they are meant to run through before the server's 2 s real-time delay is over.
    for (int frame = 0; frame < 100; ++frame) app.app().stepFrame(App::kHeadlessFrameTime);  // no real-time wait
    EXPECT_EQ(app.hub().timeRequired, 15.0f);
    app.stepUntil(10.0, [&] { return app.remote().lastFetchStatus() != FetchStatus::noFetchYet; });
    app.step(0.1);
    EXPECT_EQ(app.remote().lastFetchStatus(), FetchStatus::success);
    // The late values are active for anyone who asks now, but the hub keeps the 15.0 and the lock
    // list it copied at its single read.
    EXPECT_EQ(remoteValues(app.app().scene()).getDouble(remote_keys::kNextGameButtonTimer), 2.0);
    EXPECT_EQ(app.hub().timeRequired, 15.0f);
    EXPECT_EQ(app.hub().firsttoeightunlock, kDefaultLocks);
}

TEST_F(RemoteValuesTest, AnalyticsEventsAreAppendedAcrossRunsAndTheDriverSeesThisRunsOnes) {
    const Json offline = servicesFile(false, true, "");
    std::vector<std::string> logged;  // every run's events, as the driver saw them
    // Two runs over the same data folder; the first app is destroyed at the end of its pass,
    // before the second one starts.
    for (int game : {3, 4}) {
        test::ServicesApp app(temp.path(), offline);
        app.step(0.1);
        app.hub().LauchGame(game);
        app.step(0.1);
        const Json events = app.send({{"cmd", "events"}})["events"];
        // This run's launch (and whatever the game logs as it opens), nothing of the run before.
        ASSERT_FALSE(events.empty());
        // In the second run the first event must be the launch of game 4. Had the driver also
        // listed the earlier run, "slime" would come first.
        EXPECT_EQ(events.front(), game == 3 ? "slime" : "fidget_spinner");
        for (const Json& e : events) logged.push_back(e);
    }
    std::ifstream in(temp / AnalyticsClient::kFileName);
    std::vector<std::string> names;
    // The file holds one JSON object per line. Its names must equal both runs' events in order, so
    // the second run may neither truncate the file nor write an event twice.
    for (std::string line; std::getline(in, line);) names.push_back(Json::parse(line).at("name"));
    EXPECT_EQ(names, logged);
}

TEST_F(RemoteValuesTest, AServicesFileWithABadAppServicesSectionStopsTheApp) {
    // Each row breaks one rule: a section that is not an object, a string for a bool, a negative
    // time, a URL that is not HTTP, a number for the URL, and an unknown key.
    const Json bad[] = {
        {{"app_services", true}},
        {{"app_services", {{"available", "yes"}}}},
        {{"app_services", {{"dependency_check_seconds", -1}}}},
        {{"app_services", {{"remote_config_url", "file:///etc/passwd"}}}},
        {{"app_services", {{"remote_config_url", 5}}}},
        {{"app_services", {{"remote_url", "http://127.0.0.1/"}}}},
    };
    for (const Json& file : bad) {
        App app(test::servicesAppOptions(temp.path(), file));
        // A bad file is reported through error() and not by an exception, and the message has to
        // name the section at fault.
        EXPECT_NE(app.error().find("\"app_services\""), std::string::npos) << file.dump();
    }
}

}  // namespace
}  // namespace tb
