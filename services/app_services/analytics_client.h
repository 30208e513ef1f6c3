#pragma once
// The analytics client: every event is kept in memory (for tests and the
// automation driver) and appended as one JSON line {"t": seconds, "name": ...}
// to a file, t being the wall-clock time in seconds since 1970. A file that
// cannot be opened or written is reported once in the log; the events are
// still kept in memory and nothing else fails.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/analytics_log.h"

namespace tb {

class AnalyticsClient : public RecordingAnalytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // An empty path keeps the events in memory only. The file is opened (and
    // created) on the first event and appended to.
    explicit AnalyticsClient(std::filesystem::path file);

    void logEvent(const std::string& name) override;

    const std::filesystem::path& file() const { return file_; }

private:
    void writeLine(const std::string& line);

    std::filesystem::path file_;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace tb
