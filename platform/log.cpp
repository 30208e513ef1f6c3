/*
 * Funnels the three log functions into one write, which cleans the message, prints it to stderr
 * unless quiet, and hands it to the sink. One mutex guards the quiet flag, the sink and the
 * output, so lines from different threads do not mix.
 */
#include "platform/log.h"

#include <cstdio>
#include <mutex>

namespace tb {
namespace {

struct LogState {
    std::mutex mutex;
    bool quiet = false;
    LogSink sink;
};

// Built on first use, so logging also works during the start-up of other static objects.
LogState& state() {
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info: ";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

void write(LogLevel level, const std::string& message) {
    std::string line = message;
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.quiet) {
        std::string out = prefix(level) + line + '\n';
        std::fwrite(out.data(), 1, out.size(), stderr);
        std::fflush(stderr);
    }
    if (s.sink) s.sink(level, line);
}

}  // namespace

void logInfo(const std::string& message) { write(LogLevel::Info, message); }
void logWarning(const std::string& message) { write(LogLevel::Warning, message); }
void logError(const std::string& message) { write(LogLevel::Error, message); }

void setLogQuiet(bool quiet) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

void setLogSink(LogSink sink) {
    LogState& s = state();
    // Waits for a running sink call, so the old sink is no longer in use once this returns.
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

}  // namespace tb
