#pragma once
// The finger-painting game in a small scene of its own: the template's copy,
// the toast behaviour, in-memory settings and recorded device services, a
// fixed clock for file names, and the driver over it. A restart is a new
// scene on the same settings and folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/scene.h"
#include "games/creative/drawing/drawing_canvas.h"
#include "games/creative/drawing/template.h"
#include "platform/analytics_log.h"
#include "platform/device_services.h"
#include "platform/settings_store.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_host.h"
#include "tests/support/scene_driver.h"

namespace tb::test {

inline std::tm fixedTime() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 20;
    t.tm_hour = 3;
    t.tm_min = 15;
    t.tm_sec = 0;
    return t;
}

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class DrawingGame {
public:
    DrawingGame(SettingsStore& settings, const std::filesystem::path& folder) {
        scene.services().settings = &settings;
        scene.services().device = &device;
        scene.services().analytics = &analytics;
        scene.spawn(fingerPaintingTemplate("Game 29 Finger Painting"));
        canvas = scene.findFirst<DrawingCanvas>(true);
        canvas->dataFolder = folder.string();
        canvas->localTime = fixedTime;
        driver = std::make_unique<SceneDriver>(scene, &analytics);
        step(2);  // started, and isnew set on the second frame
    }

    void step(int frames = 1) { driver->step(frames); }
    Json ok(const Json& request) { return driver->ok(request); }
    Json call(const std::string& method, Json args = Json::array()) {
        return ok({{"cmd", "call"}, {"component", "DrawingCanvas"}, {"method", method}, {"args", args}})["value"];
    }
    Json get(const std::string& field) { return driver->get("DrawingCanvas", field); }
    bool active(const std::string& path) {
        return ok({{"cmd", "find"}, {"path", "Game 29 Finger Painting(Clone)/Canvas/" + path}})["object"]["activeInHierarchy"];
    }
    // A tap on the canvas at canvas pixel (x, y): the 960x1180 canvas sits
    // at (540, 1095) on the 1080x1920 screen.
    void tapCanvas(float x, float y) { driver->tap({60.0f + x, 505.0f + y}); }
    Json toasts() { return ok({{"cmd", "platform"}})["platform"]["toasts"]; }

    DeviceServices device;
    RecordingAnalytics analytics;
    Scene scene;
    TestHost gameHost{scene};
    DrawingCanvas* canvas = nullptr;
    std::unique_ptr<SceneDriver> driver;
};

}  // namespace tb::test
