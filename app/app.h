#pragma once
// The whole app: the platform services, the scene and its frame, run either
// in a window or headless (optionally under the automation driver).
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/core/scene.h"
#include "platform/analytics_log.h"
#include "services/app_services/analytics_client.h"
#include "services/app_services/app_services_platform.h"
#include "services/ads/sdk_script.h"
#include "platform/device_services.h"
#include "platform/settings_store.h"

namespace tb {

class Driver;
class OffscreenRenderer;
class Renderer;

class App {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    // Sets up services and the app's scene (the hub and its games). Check
    // error() before running.
    explicit App(Options options);
    // The same with another scene (test fixtures).
    App(Options options, const SceneBuilder& buildScene);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Why the app cannot start (a bad --services file, ...); empty if it can.
    const std::string& error() const { return error_; }

    // One frame of the scene (and, once there is a renderer, its drawing).
    void stepFrame(float deltaTime);

    // Headless: serve the driver on in/out, or run --frames frames.
    int runHeadless(std::istream& in, std::ostream& out);
    // In a window until it is closed or the app asks to quit.
    int runWindow();
    // Browser build: on the page's canvas, one frame per display refresh;
    // returns at once and the page keeps the loop running.
    int runInPage();

    Scene& scene() { return *scene_; }
    SettingsStore& settings() { return *settings_; }
    DeviceServices& device() { return *device_; }
    RecordingAnalytics& analytics() { return *analytics_; }
    Driver& driver();
    const Options& options() const { return options_; }

    static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

private:
    void loadServicesFile(const std::string& file);

    Options options_;
    std::string error_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<DeviceServices> device_;
    // Events in memory and in the data folder's JSON-lines file.
    std::unique_ptr<AnalyticsClient> analytics_;
    // The build's remote configuration URL unless --services sets another.
    AppServicesConfig appServicesConfig_;
    // What the consent and ad SDKs answer (--services "consent" and "ads").
    SdkScript sdkScript_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Driver> driver_;
    // Made on the first screenshot of a headless run.
    std::unique_ptr<OffscreenRenderer> offscreen_;
    // The page's renderer in the browser, which screenshots use there.
    Renderer* windowRenderer_ = nullptr;
};

}  // namespace tb
