#pragma once
// The whole app in-process with a --services file, stepped frame by frame
// while a fetch from a local server may land in real time.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/app.h"
#include "engine/driver/driver.h"
#include "engine/core/json_codec.h"
#include "hub/quelora_manager.h"
#include "services/app_services/app_services_platform.h"

namespace tb::test {

inline Options servicesAppOptions(const std::filesystem::path& dataFolder, const Json& servicesFile) {
    const std::filesystem::path file = dataFolder / "services.json";
    std::ofstream(file) << servicesFile.dump();
    Options o;
    o.headless = true;
    o.driver = true;
    o.dataDir = dataFolder.string();
    o.servicesFile = file.string();
    o.seed = 7;
    return o;
}

class ServicesApp {
public:
    ServicesApp(const std::filesystem::path& dataFolder, const Json& servicesFile)
        : app_(servicesAppOptions(dataFolder, servicesFile)) {}

    App& app() { return app_; }
    QueloraManager& hub() { return *QueloraManager::instance; }
    RemoteConfigClient& remote() { return appServices(app_.scene()).remoteConfig(); }
    double time() { return app_.scene().clock().unscaledTimeAsDouble(); }

    // Frames of 1/60 s, each after a short real-time pause, until `done` or
    // `seconds` of app time have passed (the fetch runs in real time).
    template <class Done>
    void stepUntil(double seconds, Done done) {
        const double end = time() + seconds;
        while (time() < end && !done()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            app_.stepFrame(App::kHeadlessFrameTime);
        }
    }
    void step(double seconds) {
        stepUntil(seconds, [] { return false; });
    }
    Json send(Json request) {
        request["id"] = ++id_;
        return app_.driver().handle(request);
    }

private:
    App app_;
    int id_ = 0;
};

}  // namespace tb::test
