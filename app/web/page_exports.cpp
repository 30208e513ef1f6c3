// What the page calls: the automation driver (the protocol of
// `--headless --driver`, one JSON line in and one out) and the back key.
#include <emscripten.h>

#include <string>

#include "app/app.h"
#include "app/web/page_app.h"
#include "engine/driver/driver.h"

extern "C" {

// One request line -> one reply line, valid until the next call. Before the
// app has started, every request fails with "notReady".
EMSCRIPTEN_KEEPALIVE const char* toybox_driver(const char* line) {
    static std::string reply;
    tb::App* app = tb::pageApp();
    if (!app) {
        const tb::Json request = tb::Json::parse(line ? line : "", nullptr, false);
        const bool hasId = request.is_object() && request.contains("id");
        reply = tb::Json{{"id", hasId ? request["id"] : tb::Json()},
                         {"ok", false},
                         {"error", {{"type", "notReady"}, {"message", "the app has not started yet"}}}}
                    .dump();
        return reply.c_str();
    }
    reply = app->driver().handleLine(line ? line : "");
    return reply.c_str();
}

// The browser's back gesture.
EMSCRIPTEN_KEEPALIVE void toybox_back() {
    if (tb::App* app = tb::pageApp()) app->scene().input().pressBack();
}

}  // extern "C"
