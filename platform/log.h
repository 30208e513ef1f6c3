#pragma once

#include <functional>
#include <string>

namespace tb {

enum class LogLevel { Info, Warning, Error };

// One line on stderr per call, prefixed "info: ", "warning: " or "error: ".
// Line breaks inside a message are written as spaces so that every call stays
// one line. Safe to call from any thread.
void logInfo(const std::string& message);
void logWarning(const std::string& message);
void logError(const std::string& message);

// Quiet stops the stderr output only; a sink still sees every line.
void setLogQuiet(bool quiet);

// Receives every logged line (level and the one-line message, without the
// prefix). An empty function removes the sink. The sink runs under the log's
// lock, so it must not log itself.
using LogSink = std::function<void(LogLevel, const std::string&)>;
void setLogSink(LogSink sink);

}  // namespace tb
