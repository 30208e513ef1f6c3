#pragma once
// One HTTP(S) GET in the background: a whole-request time-out, a cap on the
// body's size, http and https only, certificates checked. On the desktop it
// runs with libcurl on a worker thread (at most a few redirects, each http
// or https); in the browser with the browser's own asynchronous fetch, on
// the main thread, which follows redirects by its own rules.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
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

// http:// or https:// followed by something.
bool isHttpUrl(const std::string& url);

class HttpGet {
public:
    using Done = std::function<void(HttpGetResult)>;

    // Starts the request at once. `done` runs exactly once, never inside
    // this constructor: on the desktop on the worker thread, in the browser
    // on the main thread between frames; hand the result to the main loop
    // from there.
    HttpGet(std::string url, HttpGetLimits limits, Done done);
    // Cancels a request still running and waits for it: `done` then runs
    // with the failure "cancelled" before the destructor returns.
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    struct Running;

private:
    std::unique_ptr<Running> running_;
};

}  // namespace tb
