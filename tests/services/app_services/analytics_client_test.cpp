/*
 * Logs events through AnalyticsClient and checks the two places they go: the client's own list in
 * memory and a file with one JSON object per line. A file that cannot be written must not cost the
 * events in memory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "services/app_services/analytics_client.h"
#include "platform/log.h"
#include "tests/support/temp_folder.h"

namespace tb {
namespace {

TEST(AnalyticsClientTest, EventsAreKeptAndAppendedAsJsonLines) {
    test::TempFolder folder;
    const auto file = folder / AnalyticsClient::kFileName;
    {
        // Its own scope ends this client before the second opens the same file, as two runs of the
        // app would.
        AnalyticsClient first(file);
        first.logEvent("splash_screen");
    }
    AnalyticsClient second(file);
    // The quotes and the line break must be escaped. A raw line break would split the event over
    // two lines, and parsing would fail.
    second.logEvent("say \"hi\"\n");
    // Events already in the file are not read back into memory.
    EXPECT_EQ(second.events(), (std::vector<std::string>{"say \"hi\"\n"}));

    std::ifstream in(file);
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        EXPECT_TRUE(event["t"].is_number());
        // Rules out a time counted from the start of the process, which would be far smaller.
        EXPECT_GT(event["t"].get<double>(), 1.0e9);
        names.push_back(event["name"]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"splash_screen", "say \"hi\"\n"}));
}

TEST(AnalyticsClientTest, AFileThatCannotBeWrittenIsReportedOnceAndTheEventsStayInMemory) {
    test::TempFolder folder;
    int errors = 0;
    setLogSink([&](LogLevel level, const std::string&) { errors += level == LogLevel::Error; });
    AnalyticsClient client(folder.path());  // a folder, not a file
    client.logEvent("a");
    client.logEvent("b");
    // The sink refers to the local counter, so it is removed before the test ends.
    setLogSink({});
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(client.events(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace tb
