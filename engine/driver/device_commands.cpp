// settings, events, network, world, platform and screenshot: what the app
// and the device hold around the scene.
#include "engine/driver/internal/request_args.h"
#include "engine/driver/internal/session.h"
#include "platform/analytics_log.h"
#include "platform/device_services.h"
#include "platform/settings_store.h"

namespace tb::driver {
namespace {

// Turns a host pointer that may be null into a reference. The check runs on each request, not at
// registration, so a host that lends only some services still gets a working driver, and only the
// commands that need the absent one reply internalError.
template <class T>
T& lent(T* service, const char* what) {
    if (!service) throw DriverError(driver_error::internalError, std::string("the app lent the driver no ") + what);
    return *service;
}

// The context carries no scene, unlike Session::context(), so this suits only values that can be
// written without one, such as gravity or the time scale.
template <class T>
Json json(const T& value) {
    return JsonCodec<T>::write(value, ReflectContext{});
}

}  // namespace

// Each lambda keeps a reference to the session, so the session must outlive the commands stored in
// the driver.
void addDeviceCommands(Driver& driver, Session& session) {
    driver.addCommand("settings", [&session](const Json&) {
        return Json{{"settings", lent(session.host.settings, "settings store").snapshot()}};
    });

    driver.addCommand("events", [&session](const Json&) {
        return Json{{"events", lent(session.host.analytics, "analytics log").events()}};
    });

    driver.addCommand("network", [&session](const Json& request) {
        DeviceServices& device = lent(session.host.device, "device services");
        // Without "reachable", or with null, the command only reads. The reply asks the device
        // services again, so it shows their state after a write.
        if (const std::optional<bool> reachable = optionalBool(request, "reachable")) device.setReachable(*reachable);
        return Json{{"reachable", device.reachable()}};
    });

    driver.addCommand("world", [&session](const Json&) {
        Scene& scene = session.scene();
        const Environment& env = scene.environment();
        return Json{{"world",
                     {{"gravity", json(env.gravity)},
                      {"gravity2d", json(env.gravity2d)},
                      {"multiTouch", scene.input().multiTouchEnabled()},
                      {"timeScale", json(scene.clock().timeScale())},
                      {"audioPaused", env.audioPaused},
                      {"volume", json(env.volume)},
                      {"sky", env.sky},
                      {"ambient", json(env.ambient)},
                      {"drawCalls", env.drawCalls}}}};
    });

    driver.addCommand("platform", [&session](const Json&) {
        return Json{{"platform", lent(session.host.device, "device services").toJson()}};
    });

    driver.addCommand("screenshot", [&session](const Json& request) {
        const std::string path = requireString(request, "path");
        // A NUL would cut the name short and write somewhere else.
        if (path.empty() || path.find('\0') != std::string::npos)
            throw badRequest("\"path\" must be a file name");
        std::string error;
        // The emptiness test has to come first: calling an empty std::function throws
        // std::bad_function_call, which would reach the client as internalError instead of
        // renderUnavailable. A host that fails without filling in the error text gets "no
        // renderer".
        if (!session.host.screenshot || !session.host.screenshot(path, error))
            throw DriverError(driver_error::renderUnavailable, error.empty() ? "no renderer" : error);
        return Json{{"path", path}};
    });
}

}  // namespace tb::driver
