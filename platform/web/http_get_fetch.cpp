// HttpGet in the browser: the browser's asynchronous fetch on the main
// thread, so no worker thread is needed. Its answers arrive between frames.
#include <emscripten/eventloop.h>
#include <emscripten/fetch.h>

#include <cstring>

#include "platform/http_get.h"

namespace tb {

struct HttpGet::Running {
    HttpGetLimits limits;
    Done done;  // empty once it has answered
    emscripten_fetch_t* fetch = nullptr;  // while the fetch runs
    bool cancelled = false;
    long refusal = 0;  // the timer that answers a URL that is not http(s)

    void answer(HttpGetResult result) {
        if (!done) return;
        Done call = std::move(done);
        done = nullptr;
        call(std::move(result));
    }

    // Stops a running fetch; the browser then reports it failed, which
    // finds it already answered or answers "cancelled".
    void close() {
        emscripten_fetch_t* running = fetch;
        fetch = nullptr;
        if (running) emscripten_fetch_close(running);
    }

    std::string tooLarge() const {
        return "the answer is larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
    }

    void finish(emscripten_fetch_t* finished, bool arrived) {
        HttpGetResult result;
        result.status = finished->status;
        if (cancelled) {
            result.error = "cancelled";
        } else if (!arrived) {
            result.error = result.status == 0 ? "no answer (offline, refused, timed out or not allowed by the page)"
                                              : "HTTP status " + std::to_string(result.status);
        } else if (finished->numBytes > limits.maxBodyBytes) {
            result.error = tooLarge();
        } else if (result.status < 200 || result.status > 299) {
            result.error = "HTTP status " + std::to_string(result.status);
        } else {
            result.ok = true;
            result.body.assign(finished->data, static_cast<std::size_t>(finished->numBytes));
        }
        if (fetch == finished) close();  // it ended by itself: free it
        answer(std::move(result));
    }

    static void succeeded(emscripten_fetch_t* f) { static_cast<Running*>(f->userData)->finish(f, true); }
    static void failed(emscripten_fetch_t* f) { static_cast<Running*>(f->userData)->finish(f, false); }
    // A body past the cap is not read to its end: the request stops there.
    static void progressed(emscripten_fetch_t* f) {
        auto* running = static_cast<Running*>(f->userData);
        if (f->totalBytes <= running->limits.maxBodyBytes && f->dataOffset + f->numBytes <= running->limits.maxBodyBytes)
            return;
        HttpGetResult result;
        result.status = f->status;
        result.error = running->tooLarge();
        running->answer(std::move(result));
        running->close();
    }
    static void refused(void* user) {
        auto* running = static_cast<Running*>(user);
        running->refusal = 0;
        HttpGetResult result;
        result.error = "not an http or https URL";
        running->answer(std::move(result));
    }
};

HttpGet::HttpGet(std::string url, HttpGetLimits limits, Done done) : running_(std::make_unique<Running>()) {
    running_->limits = limits;
    running_->done = std::move(done);
    if (!isHttpUrl(url)) {
        // Refused like on the desktop: later, never inside the constructor.
        running_->refusal = emscripten_set_timeout(&Running::refused, 0, running_.get());
        return;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(limits.timeout.count() > 0 ? limits.timeout.count()
                                                                              : HttpGetLimits{}.timeout.count());
    attr.userData = running_.get();
    attr.onsuccess = &Running::succeeded;
    attr.onerror = &Running::failed;
    attr.onprogress = &Running::progressed;
    running_->fetch = emscripten_fetch(&attr, url.c_str());
}

HttpGet::~HttpGet() {
    if (running_->refusal != 0) {
        emscripten_clear_timeout(running_->refusal);
        Running::refused(running_.get());
        return;
    }
    running_->cancelled = true;
    running_->close();
}

}  // namespace tb
