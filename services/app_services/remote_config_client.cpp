/*
 * Fetches a JSON document in the background and serves typed values from it. fetch() either
 * answers from what it knows or starts an HttpGet, whose callback parses the body and posts the
 * outcome to the queue; finishFetch() then stores it on the main thread and answers everyone
 * waiting. Values move from fetched_ to active_ only in activate(), and the getters read active_
 * before defaults_. Apart from posting to the queue, the background callback leaves the client's
 * members alone, which is why they need no lock.
 */
#include "services/app_services/remote_config_client.h"

#include <nlohmann/json.hpp>

#include "platform/http_get.h"
#include "platform/log.h"

namespace tb {

std::optional<RemoteConfigValues> parseRemoteConfigDocument(const std::string& body, std::string& error) {
    // With exceptions turned off, a syntax error comes back as a discarded value.
    const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    if (document.is_discarded()) {
        error = "the answer is not JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        error = "the answer is not a JSON object";
        return std::nullopt;
    }
    RemoteConfigValues values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) {
            values.emplace(key, value.get<bool>());
        } else if (value.is_number()) {
            // Integers become double too, so 3 is read by getDouble and not by getBool.
            values.emplace(key, value.get<double>());
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            logWarning("remote configuration: \"" + key + "\" skipped: not a boolean, number or string");
        }
    }
    return values;
}

namespace {

template <class T>
const T* typedValue(const RemoteConfigValues& values, std::string_view key) {
    auto it = values.find(key);
    // get_if gives null for another type, so a value of the wrong type looks the same as a missing
    // one; nothing is converted.
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

RemoteConfigClient::RemoteConfigClient(MainThreadQueue& queue, std::function<double()> now,
                                       std::function<bool()> reachable)
    : queue_(queue), now_(std::move(now)), reachable_(std::move(reachable)) {}

RemoteConfigClient::~RemoteConfigClient() { stopWorker(); }

void RemoteConfigClient::setConfigSettings(RemoteConfigSettings settings, Done done) {
    // One negative duration rejects both settings.
    const bool valid = settings.fetchTimeout.count() >= 0 && settings.minimumFetchInterval.count() >= 0;
    if (valid) settings_ = settings;
    if (done) queue_.post([done = std::move(done), valid] { done(valid); });
}

void RemoteConfigClient::setDefaults(RemoteConfigValues defaults, std::function<void()> done) {
    defaults_ = std::move(defaults);
    if (done) queue_.post(std::move(done));
}

void RemoteConfigClient::fetch(std::chrono::seconds cacheExpiration, FetchDone done) {
    // A joining call takes the running fetch's answer whatever its own cacheExpiration says.
    if (running_) {
        if (done) waiting_.push_back(std::move(done));
        return;
    }
    const double now = now_ ? now_() : 0.0;
    // After a success at 100, an expiration of 60 answers from the cache at 130 but not at 170. An
    // expiration of 0 skips the cache.
    if (lastSuccessAt_ && now - *lastSuccessAt_ < static_cast<double>(cacheExpiration.count())) {
        answerLater(FetchStatus::success, std::move(done));
        return;
    }
    const double interval = static_cast<double>(settings_.minimumFetchInterval.count()) / 1000.0;
    if (lastNetworkFetchAt_ && now - *lastNetworkFetchAt_ < interval) {
        answerLater(FetchStatus::throttled, std::move(done));
        return;
    }
    if (url_.empty() || !(reachable_ ? reachable_() : true)) {
        logInfo(url_.empty() ? "remote configuration: no URL is set, the defaults stand"
                             : "remote configuration: the device is offline, the defaults stand");
        answerLater(FetchStatus::failure, std::move(done));
        return;
    }
    // Set only when a request really starts, so offline or URL-less calls do not throttle the next
    // one, while a request that fails does.
    lastNetworkFetchAt_ = now;
    if (done) waiting_.push_back(std::move(done));
    startWorker();
}

void RemoteConfigClient::answerLater(FetchStatus status, FetchDone done) {
    // lastStatus_ changes together with the callback, so lastFetchStatus() keeps its old value
    // until then.
    queue_.post([this, status, done = std::move(done)] {
        lastStatus_ = status;
        if (done) done(status);
    });
}

void RemoteConfigClient::startWorker() {
    stopWorker();  // the last one has already answered; reap it
    running_ = true;
    HttpGetLimits limits;
    if (settings_.fetchTimeout.count() > 0) limits.timeout = settings_.fetchTimeout;
    else limits.timeout = kDefaultFetchTimeout;
    limits.maxBodyBytes = kMaxDocumentBytes;
    request_ = std::make_unique<HttpGet>(url_, limits, [this](HttpGetResult answer) {
        FetchOutcome outcome;
        if (!answer.ok) {
            outcome.error = answer.error;
        } else if (std::optional<RemoteConfigValues> values = parseRemoteConfigDocument(answer.body, outcome.error)) {
            outcome.ok = true;
            outcome.values = std::move(*values);
        }
        // Hands the outcome to the main thread; `mutable` lets the lambda move it out.
        queue_.post([this, outcome = std::move(outcome)]() mutable { finishFetch(std::move(outcome)); });
    });
}

void RemoteConfigClient::finishFetch(FetchOutcome outcome) {
    stopWorker();
    // Cleared before the callbacks run, so one of them may start a new fetch.
    running_ = false;
    if (outcome.ok) {
        // A failure skips this block, so earlier values and their cache time stay usable.
        fetched_ = std::move(outcome.values);
        fetchedIsNew_ = true;
        lastSuccessAt_ = now_ ? now_() : 0.0;
        lastStatus_ = FetchStatus::success;
    } else {
        logWarning("remote configuration fetch failed: " + outcome.error);
        lastStatus_ = FetchStatus::failure;
    }
    // Moved out first, because a callback that calls fetch() may add to waiting_ during the loop.
    std::vector<FetchDone> waiting = std::move(waiting_);
    waiting_.clear();
    for (FetchDone& done : waiting) done(lastStatus_);
}

void RemoteConfigClient::stopWorker() { request_.reset(); }

void RemoteConfigClient::activate(Done done) {
    const bool changed = fetchedIsNew_;
    if (changed) {
        // Replaces the whole set at once: a key absent from the new document falls back to its
        // default. Only the callback waits for a later tick.
        active_ = fetched_;
        fetchedIsNew_ = false;
    }
    if (done) queue_.post([done = std::move(done), changed] { done(changed); });
}

template <class T>
T RemoteConfigClient::get(std::string_view key) const {
    // An active value of another type does not hide the default: with "3" active as a string and
    // 5.0 as default, getDouble gives 5.0.
    if (const T* value = typedValue<T>(active_, key)) return *value;
    if (const T* value = typedValue<T>(defaults_, key)) return *value;
    return T{};
}

bool RemoteConfigClient::getBool(std::string_view key) const { return get<bool>(key); }
double RemoteConfigClient::getDouble(std::string_view key) const { return get<double>(key); }
std::string RemoteConfigClient::getString(std::string_view key) const { return get<std::string>(key); }

bool RemoteConfigClient::hasValue(std::string_view key) const {
    // Type is ignored here, so this can be true while a getter of another type still returns its
    // zero value.
    return active_.find(key) != active_.end() || defaults_.find(key) != defaults_.end();
}

}  // namespace tb
