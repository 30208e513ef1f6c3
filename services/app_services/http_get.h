#pragma once
// One blocking HTTP(S) GET with libcurl, for a worker thread: a whole-request
// time-out, a cap on the body's size, at most a few redirects, http and https
// only (redirects included), certificates checked.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace tb {

struct HttpGetLimits {
    std::chrono::milliseconds timeout{30000};
    std::size_t maxBodyBytes = 1 << 20;
    long maxRedirects = 3;
};

struct HttpGetResult {
    bool ok = false;     // a 2xx answer with its whole body
    long status = 0;     // the HTTP status, 0 when none arrived
    std::string body;
    std::string error;   // why it failed, for the log
};

// Gives up early, as a failure, once `cancel` reads true.
HttpGetResult httpGet(const std::string& url, const HttpGetLimits& limits, const std::atomic<bool>& cancel);

// http:// or https:// followed by something.
bool isHttpUrl(const std::string& url);

}  // namespace tb
