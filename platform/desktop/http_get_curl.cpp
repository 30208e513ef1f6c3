/*
 * Performs one HTTP GET on its own worker thread and hands the result to the caller's callback on
 * that same thread. The constructor prepares libcurl before the worker starts, and the transfer's
 * callbacks gather the body and poll a shared cancel flag. Destruction raises the flag and joins,
 * so it waits for the callback to return; the callback must therefore not destroy its own HttpGet.
 */
#include "platform/http_get.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace tb {
namespace {

// libcurl's global set-up is not thread-safe; run it once, before any worker.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Passed to both libcurl callbacks; it lives on blockingGet's stack and points into its result, so
// it is valid only during that call.
struct Transfer {
    std::string* body;
    std::size_t maxBodyBytes;
    const std::atomic<bool>* cancel;
    bool tooLarge = false;
};

std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so the body never exceeds the limit: with 8 of 10 bytes held, a
    // chunk of 2 fits and one of 3 aborts.
    if (transfer->body->size() + bytes > transfer->maxBodyBytes) {
        transfer->tooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer->body->append(data, bytes);
    return bytes;
}

int checkCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

// One blocking GET; gives up early, as a failure, once `cancel` reads true.
HttpGetResult blockingGet(const std::string& url, const HttpGetLimits& limits, const std::atomic<bool>& cancel) {
    HttpGetResult result;
    if (!isHttpUrl(url)) {
        result.error = "not an http or https URL";
        return result;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "libcurl could not start a transfer";
        return result;
    }
    Transfer transfer{&result.body, limits.maxBodyBytes, &cancel};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, limits.maxRedirects);
    // libcurl reads 0 as "wait for ever"; a transfer always has a limit here.
    const auto timeout = limits.timeout.count() > 0 ? limits.timeout : HttpGetLimits{}.timeout;
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Keeps libcurl from using signals for timeouts, which are unsuited to a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkCancel);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);

    // Both deliberate aborts also make libcurl return an error code, so they are tested before
    // `code` to report the real reason.
    if (transfer.tooLarge) {
        result.error = "the answer is larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
    } else if (cancel.load()) {
        result.error = "cancelled";
    } else if (code != CURLE_OK) {
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (result.status < 200 || result.status > 299) {
        result.error = "HTTP status " + std::to_string(result.status);
    } else {
        result.ok = true;
    }
    // A failure carries no partial body but keeps its status: a 404 leaves status 404, an error
    // text and an empty body.
    if (!result.ok) result.body.clear();
    return result;
}

}  // namespace

struct HttpGet::Running {
    std::atomic<bool> cancel{false};
    std::thread worker;
};

HttpGet::HttpGet(std::string url, HttpGetLimits limits, Done done) : running_(std::make_unique<Running>()) {
    initialiseCurlOnce();
    // The flag sits in the heap-held Running, which outlives the worker because the destructor
    // joins first.
    running_->worker = std::thread([url = std::move(url), limits, done = std::move(done), cancel = &running_->cancel] {
        done(blockingGet(url, limits, *cancel));
    });
}

HttpGet::~HttpGet() {
    running_->cancel = true;
    running_->worker.join();
}

}  // namespace tb
