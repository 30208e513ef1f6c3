/*
 * Builds the app from its options and runs it without a window. The constructor creates the
 * services first, then the scene that borrows them, and stops early with a message in error_ when
 * the data folder or the services file is unusable. After that, frames advance through stepFrame,
 * called by the headless loop or by the driver, which is created on first use and reaches the
 * scene, services and screenshots through callbacks into this object.
 */
#include "app/app.h"

#include <cstdlib>
#include <chrono>
#include <fstream>
#include <iostream>

#include "engine/core/camera_view.h"
#include "engine/core/random.h"
#include "engine/driver/driver.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/render/png.h"
#include "engine/ui/rect_transform.h"
#include "app/app_services_file.h"
#include "catalogue/catalogue.h"
#include "services/ads/scripted_sdks.h"
#include "platform/data_folder.h"
#include "platform/durable_file.h"
#include "platform/desktop_effects.h"
#include "platform/log.h"

#ifndef TOYBOX_REMOTE_CONFIG_URL
#define TOYBOX_REMOTE_CONFIG_URL ""
#endif

namespace tb {

App::App(Options options) : App(std::move(options), buildAppScene) {}

App::App(Options options, const SceneBuilder& buildScene) : options_(std::move(options)) {
    dataFolder_ = resolveDataFolder(options_.dataDir);
    // An empty path, not a bare file name, is passed when there is no data folder: an empty folder
    // joined with the name would point into the working directory.
    analytics_ = std::make_unique<AnalyticsClient>(
        dataFolder_.empty() ? std::filesystem::path() : dataFolder_ / AnalyticsClient::kFileName);
    appServicesConfig_.remoteConfigUrl = TOYBOX_REMOTE_CONFIG_URL;
    // An unusable folder is fatal when it was asked for with --data-dir; otherwise the run goes on
    // without one. Returning here leaves scene_, settings_ and device_ null, so callers must check
    // error() before using them.
    if (options_.dataDir && dataFolder_.empty()) {
        error_ = "--data-dir " + *options_.dataDir + " cannot be used as a folder";
        return;
    }
    // Without a usable folder the store keeps values in memory (and says so).
    settings_ = std::make_unique<FileSettingsStore>(dataFolder_);
    // The device has to exist before the services file is read, because "reachable" is applied to
    // it directly.
    device_ = std::make_unique<DeviceServices>(options_.headless ? nullptr : std::make_unique<SdlDesktopEffects>());
    if (options_.servicesFile) {
        loadServicesFile(*options_.servicesFile);
        if (!error_.empty()) return;
    }

    // Headless runs are silent: sounds keep their timing on the null output.
    if (options_.headless) ::setenv("TOYBOX_AUDIO", "null", 0);

    // Headless runs default to seed 1 so that they repeat, windowed runs take the clock, and
    // --seed overrides both. It is set before buildScene so that random draws made while building
    // follow it too.
    const std::uint64_t seed = options_.seed.value_or(
        options_.headless ? 1u
                          : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    random().setSeed(seed);

    scene_ = std::make_unique<Scene>();
    // The scene gets plain pointers; App keeps ownership, so the services must outlive the scene.
    scene_->services() = AppServices{settings_.get(), device_.get(), analytics_.get()};
    installAppServices(*scene_, appServicesConfig_);
    installScriptedSdks(*scene_, sdkScript_);
    // Set before buildScene so that a builder can already read the size.
    scene_->screen().width = options_.screenWidth;
    scene_->screen().height = options_.screenHeight;
    buildScene(*scene_);
}

App::~App() {
    // The scene's behaviours may still use the services while they go.
    driver_.reset();
    // Reset here because the destructor body runs before the members are destroyed, while
    // settings_, device_ and analytics_ still exist.
    scene_.reset();
    offscreen_.reset();
}

void App::loadServicesFile(const std::string& file) {
    std::string problem;
    const std::optional<std::string> bytes = readFile(file, problem);
    if (!bytes) {
        error_ = "--services " + file + ": cannot be read (" + problem + ")";
        return;
    }
    // With exceptions off, malformed text comes back as a discarded value, which the next check
    // turns into an error.
    const Json config = Json::parse(*bytes, nullptr, false);
    if (config.is_discarded() || !config.is_object()) {
        error_ = "--services " + file + ": not a JSON object";
        return;
    }
    // All names are checked before any value is applied, so a misspelt member is reported instead
    // of being ignored.
    for (const auto& [key, value] : config.items()) {
        if (key != "reachable" && key != "consent" && key != "ads" && key != "app_services") {
            error_ = "--services " + file + ": unknown member \"" + key + "\"";
            return;
        }
    }
    if (auto it = config.find("reachable"); it != config.end()) {
        if (!it->is_boolean()) {
            error_ = "--services " + file + ": \"reachable\" must be true or false";
            return;
        }
        device_->setReachable(it->get<bool>());
    }
    std::string sdkProblem;
    // The whole object is passed, not one member, since the script is drawn from both "consent"
    // and "ads".
    if (std::optional<SdkScript> script = readSdkScript(config, sdkProblem)) {
        sdkScript_ = *script;
    } else {
        error_ = "--services " + file + ": " + sdkProblem;
        return;
    }
    if (auto it = config.find("app_services"); it != config.end()) {
        // The config already holds the build's URL, which stays when the section does not name
        // another.
        if (std::string problem = readAppServicesConfig(*it, appServicesConfig_); !problem.empty()) {
            error_ = "--services " + file + ": \"app_services\" " + problem;
            return;
        }
    }
}

void App::stepFrame(float deltaTime) { scene_->frame(deltaTime); }

Driver& App::driver() {
    if (!driver_) {
        DriverHost host;
        host.scene = scene_.get();
        // Driver steps have a fixed length, so 30 of them advance the scene by half a second
        // however long they take to run.
        host.stepFrame = [this] { stepFrame(kHeadlessFrameTime); };
        host.settings = settings_.get();
        host.analytics = analytics_.get();
        host.device = device_.get();
        // No picture: renderUnavailable; a picture that cannot be written
        // where asked: badRequest.
        host.screenshot = [this](const std::string& path, std::string& error) {
            std::unique_ptr<Texture> frame;
            // Where a page renderer exists, the picture is drawn with it at the screen's current
            // size; otherwise an offscreen renderer is made once and kept for later screenshots.
            if (windowRenderer_) {
                frame = windowRenderer_->renderToTexture(*scene_, scene_->screen().width, scene_->screen().height);
                if (!frame) error = "cannot render the frame";
            } else {
                if (!offscreen_) offscreen_ = std::make_unique<OffscreenRenderer>();
                frame = offscreen_->renderToTexture(*scene_, error);
            }
            if (!frame) return false;
            if (!savePng(*frame, path, &error))
                throw DriverError(driver_error::badRequest, "cannot write " + path + ": " + error);
            return true;
        };
        host.worldToScreen = [this](Vec3 world) -> std::optional<Vec2> {
            // Looked up on each call, so a camera replaced during play is picked up; without one
            // there is no answer.
            const CameraView* camera = mainCamera(*scene_);
            if (!camera) return std::nullopt;
            const Vec3 screen = camera->worldToScreenPoint(world);
            return Vec2{screen.x, screen.y};
        };
        // Interface objects are laid out in screen pixels: their position is
        // where they show, whatever camera a game brings.
        host.objectScreen = [](const SceneObject& object) -> std::optional<Vec2> {
            if (!object.get<RectTransform>()) return std::nullopt;
            const Vec3 at = object.transform().position();
            return Vec2{at.x, at.y};
        };
        driver_ = std::make_unique<Driver>(std::move(host));
    }
    return *driver_;
}

int App::runHeadless(std::istream& in, std::ostream& out) {
    if (options_.driver) return driver().run(in, out);
    // The default of 60 frames at 1/60 second covers one second of scene time. A quit request is
    // checked before each frame and ends the run early, still with exit code 0.
    const int frames = options_.frames.value_or(60);
    for (int i = 0; i < frames && !device_->quitRequested(); ++i) stepFrame(kHeadlessFrameTime);
    return 0;
}

}  // namespace tb
