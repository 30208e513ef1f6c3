#pragma once
// Collects every line logged while it lives, with its level, and keeps
// stderr quiet (unless asked to let it through), so a test can read what a
// run logged or require it to log no warning.
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace tb::test {

class LogCapture {
public:
    explicit LogCapture(bool quiet = true) : quiet_(quiet) {
        if (quiet_) setLogQuiet(true);
        setLogSink([this](LogLevel level, const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines.emplace_back(level, line);
        });
    }
    ~LogCapture() {
        setLogSink({});
        if (quiet_) setLogQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int count(LogLevel level) const {
        std::lock_guard<std::mutex> lock(mutex_);
        int n = 0;
        for (const auto& entry : lines) n += entry.first == level;
        return n;
    }
    // The warnings and errors logged so far, and forgets every line.
    std::vector<std::string> takeProblems() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> out;
        for (const auto& [level, line] : lines)
            if (level != LogLevel::Info) out.push_back((level == LogLevel::Error ? "error: " : "warning: ") + line);
        lines.clear();
        return out;
    }

    std::vector<std::pair<LogLevel, std::string>> lines;

private:
    bool quiet_;
    mutable std::mutex mutex_;
};

}  // namespace tb::test
