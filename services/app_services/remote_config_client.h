#pragma once
// The remote configuration client: defaults registered by the app, values
// fetched as one JSON object of key/value pairs from a URL over HTTP(S), and
// the active values, read by typed get with a fall-back to the defaults.
//
// Call it on the main thread only. Every request answers through its
// callback on a later main-loop tick (through the MainThreadQueue), never
// inside the call. The network fetch runs in the background (HttpGet), and
// the destructor cancels it and waits for it.
#include <chrono>
#include <functional>
#include <memory>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/http_get.h"
#include "services/app_services/main_thread_queue.h"

namespace tb {

using RemoteConfigValue = std::variant<bool, double, std::string>;
using RemoteConfigValues = std::map<std::string, RemoteConfigValue, std::less<>>;

struct RemoteConfigSettings {
    // 0 means the client's default time-out (kDefaultFetchTimeout).
    std::chrono::milliseconds fetchTimeout{0};
    // Fetches from the network closer together than this are throttled.
    std::chrono::milliseconds minimumFetchInterval{0};
};

enum class FetchStatus { noFetchYet, success, failure, throttled };

// A fetched document as key/value pairs: members that are not a boolean, a
// number or a string are skipped, with a warning each; a body that is not
// a JSON object gives nothing and says why in `error`.
std::optional<RemoteConfigValues> parseRemoteConfigDocument(const std::string& body, std::string& error);

class RemoteConfigClient {
public:
    static constexpr std::chrono::milliseconds kDefaultFetchTimeout{30000};
    static constexpr std::size_t kMaxDocumentBytes = 1 << 20;

    using Done = std::function<void(bool succeeded)>;
    using FetchDone = std::function<void(FetchStatus)>;

    // `now`: the main loop's seconds; `reachable`: whether the device is
    // online. Both are called on the main thread.
    RemoteConfigClient(MainThreadQueue& queue, std::function<double()> now, std::function<bool()> reachable);
    ~RemoteConfigClient();
    RemoteConfigClient(const RemoteConfigClient&) = delete;
    RemoteConfigClient& operator=(const RemoteConfigClient&) = delete;

    // Where fetch asks (http or https); empty: every fetch fails.
    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& url() const { return url_; }

    // Fails (done(false)) for a negative duration, keeping the old settings.
    void setConfigSettings(RemoteConfigSettings settings, Done done = {});
    const RemoteConfigSettings& configSettings() const { return settings_; }

    // Replaces the defaults at once; done runs on a later tick.
    void setDefaults(RemoteConfigValues defaults, std::function<void()> done = {});

    // Answers success from the values fetched less than cacheExpiration ago;
    // else throttled within the minimum fetch interval of the last network
    // fetch; else asks the URL. No URL or no network: failure. A body that is
    // not a JSON object fails; members that are not a boolean, number or
    // string are skipped. A fetch asked for while one is running shares its
    // answer. The fetched values wait for activate().
    void fetch(std::chrono::seconds cacheExpiration, FetchDone done = {});
    FetchStatus lastFetchStatus() const { return lastStatus_; }
    bool fetchRunning() const { return running_; }

    // Makes the fetched values the active ones; done(true) when they were
    // new, done(false) when there was nothing new to activate.
    void activate(Done done = {});

    // The active value when it has the asked type, else the default when it
    // has, else false, 0 or "".
    bool getBool(std::string_view key) const;
    double getDouble(std::string_view key) const;
    std::string getString(std::string_view key) const;
    // Whether the key has an active value or a default of any type.
    bool hasValue(std::string_view key) const;

private:
    struct FetchOutcome {
        bool ok = false;
        RemoteConfigValues values;
        std::string error;
    };
    template <class T>
    T get(std::string_view key) const;
    void answerLater(FetchStatus status, FetchDone done);
    void startWorker();
    void finishFetch(FetchOutcome outcome);
    void stopWorker();

    MainThreadQueue& queue_;
    std::function<double()> now_;
    std::function<bool()> reachable_;
    std::string url_;
    RemoteConfigSettings settings_;
    RemoteConfigValues defaults_;
    RemoteConfigValues fetched_;
    RemoteConfigValues active_;
    bool fetchedIsNew_ = false;
    FetchStatus lastStatus_ = FetchStatus::noFetchYet;
    std::optional<double> lastSuccessAt_;
    std::optional<double> lastNetworkFetchAt_;
    bool running_ = false;
    std::vector<FetchDone> waiting_;
    std::unique_ptr<HttpGet> request_;
};

}  // namespace tb
