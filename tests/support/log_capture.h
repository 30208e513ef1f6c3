#pragma once
// Collects every warning and error logged while it lives (the log's stderr
// output goes on), so a test can require a run to log none.
#include <mutex>
#include <string>
#include <vector>

#include "platform/log.h"

namespace tb::test {

class LogCapture {
public:
    LogCapture() {
        setLogSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Info) return;
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back((level == LogLevel::Error ? "error: " : "warning: ") + line);
        });
    }
    ~LogCapture() { setLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The warnings and errors so far, and forgets them.
    std::vector<std::string> take() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> out;
        out.swap(lines_);
        return out;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace tb::test
