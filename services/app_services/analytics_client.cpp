/*
 * Records each event in memory through the base class, then appends it to the file as a flushed
 * line, until the first failure ends file output for this client.
 */
#include "services/app_services/analytics_client.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace tb {

AnalyticsClient::AnalyticsClient(std::filesystem::path file) : file_(std::move(file)) {}

void AnalyticsClient::logEvent(const std::string& name) {
    RecordingAnalytics::logEvent(name);
    if (file_.empty() || failed_) return;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const double seconds = std::chrono::duration<double>(sinceEpoch).count();
    // ordered_json keeps "t" ahead of "name". The replace handler substitutes invalid UTF-8 in a
    // name, where the default one would throw.
    writeLine(nlohmann::ordered_json{{"t", seconds}, {"name", name}}.dump(-1, ' ', false,
                                                                   nlohmann::ordered_json::error_handler_t::replace));
}

void AnalyticsClient::writeLine(const std::string& line) {
    if (!out_.is_open()) out_.open(file_, std::ios::binary | std::ios::app);
    if (out_.is_open()) {
        out_ << line << '\n';
        out_.flush();  // a crash loses no event already logged
    }
    // Covers a failed open and a failed write. failed_ stays set, so logEvent stops coming here
    // and the message appears once.
    if (!out_.is_open() || !out_) {
        failed_ = true;
        logError("analytics: cannot write " + file_.string() + "; events are kept in memory only");
    }
}

}  // namespace tb
