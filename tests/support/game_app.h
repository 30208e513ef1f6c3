#pragma once
// The whole app in-process, driven through the automation driver as a user
// (or a script) would, with a few direct hooks into the scene for what the
// driver cannot do (stand-in games, gravity set by a game).
#include <algorithm>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "engine/core/late_binding.h"
#include "engine/driver/driver.h"
#include "engine/math/vec.h"
#include "hub/quelora_manager.h"
#include "tests/support/temp_folder.h"

namespace tb::test {

class HubApp {
public:
    explicit HubApp(const std::filesystem::path& dataFolder) : app_(options(dataFolder)) {}

    Json send(Json request) {
        request["id"] = ++id_;
        return app_.driver().handle(request);
    }
    Json hub(const std::string& field) {
        return send({{"cmd", "get"}, {"component", "QueloraManager"}, {"field", field}})["value"];
    }
    Json call(const std::string& method, Json args = Json::array()) {
        return send({{"cmd", "call"}, {"component", "QueloraManager"}, {"method", method}, {"args", args}});
    }
    void step(int frames = 1) { send({{"cmd", "step"}, {"frames", frames}}); }
    void seconds(double s) { send({{"cmd", "step"}, {"seconds", s}}); }
    // Launches game `number` as the menu does and runs `frames` frames.
    void launch(int number, int frames = 1) {
        call("LauchGame", {number});
        step(frames);
    }

    // Input in screen pixels, origin at the bottom left. `touch` sets a
    // finger for the next frame; `tap` presses and releases over two frames.
    void touch(int finger, const std::string& phase, double x, double y) {
        send({{"cmd", "touch"}, {"finger", finger}, {"phase", phase}, {"x", x}, {"y", y}});
    }
    void touch(int finger, const std::string& phase, const Json& screen) { touch(finger, phase, screen[0], screen[1]); }
    void tap(double x, double y) { send({{"cmd", "tap"}, {"x", x}, {"y", y}}); }
    void swipe(Vec2 from, Vec2 to, double seconds) {
        send({{"cmd", "swipe"}, {"from", {from.x, from.y}}, {"to", {to.x, to.y}}, {"seconds", seconds}});
    }
    // Presses the button at `path`; false when there is none to press.
    bool click(const std::string& path) { return send({{"cmd", "click"}, {"path", path}})["ok"] == true; }
    // The network as the device reports it from the next frame.
    void network(bool reachable) { send({{"cmd", "network"}, {"reachable", reachable}}); }
    Json find(const std::string& path) { return send({{"cmd", "find"}, {"path", path}}); }
    bool active(const std::string& path) { return find(path)["object"]["activeInHierarchy"] == true; }
    // Where the object at `path` shows on the screen.
    Vec2 screenOf(const std::string& path) {
        const Json at = find(path)["object"]["screen"];
        return {at[0].get<float>(), at[1].get<float>()};
    }
    // A reflected field of the first live `component`.
    Json get(const std::string& component, const std::string& field) {
        return send({{"cmd", "get"}, {"component", component}, {"field", field}})["value"];
    }
    bool activeSelf(const std::string& path) { return find(path)["object"]["active"] == true; }
    // The name of the running copy, "" in the menu.
    std::string currentGame() {
        const Json game = hub("CurrentGame");
        if (game.is_null()) return "";
        const std::string path = game["path"];
        return path;
    }
    Json world() { return send({{"cmd", "world"}})["world"]; }

    // The app opens on the splash; the start panel shows once the consent
    // flow has answered: offline at once, online 7 s after consent is
    // settled. Runs the start-up (offline: with the network unreachable from
    // the first frame) until the start panel shows, for at most
    // `limitSeconds`; true when it did. A scene without the consent flow gets
    // the flow's answer from here.
    bool runToStartPanel(bool online = true, double limitSeconds = 20.0) {
        if (!online) network(false);
        step();
        if (!hasConsentFlow()) loader(online ? "callwithdelay" : "gotomainmenufromGDPR");
        for (double t = 0.0; t < limitSeconds && !active("Canvas/StartPanel"); t += 0.25) seconds(0.25);
        return active("Canvas/StartPanel");
    }
    bool hasConsentFlow() { return liveInstance(app_.scene(), "GDPRScript") != nullptr; }
    // Calls one of the splash's entry points, as the consent flow does.
    Json loader(const std::string& method) {
        return send({{"cmd", "call"}, {"component", "loader"}, {"method", method}});
    }
    Json events() { return send({{"cmd", "events"}})["events"]; }
    // How often the analytics event `name` has been logged.
    long eventCount(const std::string& name) {
        const Json all = events();
        return static_cast<long>(std::count(all.begin(), all.end(), name));
    }
    // The recorded device services: toasts, opened links, shares...
    Json platform() { return send({{"cmd", "platform"}})["platform"]; }
    // The latest toast, "" when none has shown.
    std::string lastToast() {
        const Json toasts = platform()["toasts"];
        return toasts.empty() ? "" : toasts.back().get<std::string>();
    }

    App& app() { return app_; }
    QueloraManager& manager() { return *QueloraManager::instance; }

private:
    static Options options(const std::filesystem::path& dataFolder) {
        Options o;
        o.headless = true;
        o.driver = true;
        o.dataDir = dataFolder.string();
        o.seed = 7;
        return o;
    }
    App app_;
    int id_ = 0;
};

}  // namespace tb::test
