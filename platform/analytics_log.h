#pragma once

#include <string>
#include <vector>

namespace tb {

// Where the app's analytics events go. Names are plain lower-case words
// joined by underscores ("level_complete").
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void logEvent(const std::string& name) = 0;
};

// Keeps every event name as given, oldest first, for tests and the driver.
class RecordingAnalytics : public AnalyticsSink {
public:
    void logEvent(const std::string& name) override;
    const std::vector<std::string>& events() const { return events_; }

private:
    std::vector<std::string> events_;
};

}  // namespace tb
