// The driver's line handling: every line of the input is one request to a
// driver over a small scene (objects with children, a tagged camera). No
// line may crash or hang the driver, and every reply is one JSON object
// with "ok".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/driver/driver.h"
#include "platform/analytics_log.h"
#include "platform/device_services.h"
#include "platform/log.h"
#include "platform/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tb::setLogQuiet(true);
    tb::Scene scene;
    tb::SceneObject& root = scene.createObject("Root");
    root.addChild("Arm").addChild("Hand");
    scene.createObject("Camera").setTag("MainCamera");
    tb::MemorySettingsStore settings;
    tb::RecordingAnalytics analytics;
    tb::DeviceServices device;
    tb::DriverHost host;
    host.scene = &scene;
    host.settings = &settings;
    host.analytics = &analytics;
    host.device = &device;
    tb::Driver driver(std::move(host));

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    for (int line = 0; line < 64 && start <= input.size(); ++line) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        const std::string reply = driver.handleLine(input.substr(start, end - start));
        const nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
        if (!parsed.is_object() || !parsed.contains("ok")) std::abort();
        if (driver.quitRequested()) break;
        start = end + 1;
    }
    return 0;
}
