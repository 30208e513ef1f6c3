/*
 * Appends each event name to an in-memory list, duplicates included.
 */
#include "platform/analytics_log.h"

namespace tb {

void RecordingAnalytics::logEvent(const std::string& name) { events_.push_back(name); }

}  // namespace tb
