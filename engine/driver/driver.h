#pragma once
// The automation driver: one JSON request object in, one JSON reply object
// out, over standard input/output (run) or in-process (handle).
//
// Every reply has "ok" and echoes the request's "id" (null when absent).
// A failure is {"ok":false,"error":{"type","message"}}, with the types in
// driver_error below. Bad input never throws out of the driver.
//
// Commands and their replies:
//   step       frames | seconds (default 1 frame)       -> "frame", "time"
//   touch      finger (default 0), phase, x, y           (for the next frame)
//   tap        x, y, finger?                             -> "finger", "frame", "time"
//   swipe      from [x,y], to [x,y], seconds (0.25), finger?
//                                                        -> "finger", "frame", "time"
//   click      path                                      -> "component"
//   key        name ("back")
//   tilt       x, y, z
//   find       path                                      -> "object"
//   tree       path?                                     -> "tree"
//   get        path?, component?, field                  -> "value"
//   set        path?, component?, field, value           -> "value" (read back)
//   call       path?, component?, method, args ([])      -> "value"
//   wait       path?, component?, condition, seconds (10)-> "value", "frames"
//   settings                                             -> "settings"
//   events                                               -> "events"
//   network    reachable?                                -> "reachable"
//   world                                                -> "world"
//   platform                                             -> "platform"
//   screenshot path                                      -> "path"
//   quit                                                 (run() stops after the reply)
//
// Addressing a component (get, set, call, wait on a field):
//   path + component   the component of that class name on the object;
//   component only     the first instance of that class in the scene, in
//                      hierarchy order;
//   path only          the first component on the object (Transform first)
//                      that has the field or method. get/set of "active"
//                      with a path and no component read or write the
//                      object's own active flag.
// A behaviour that reflects no field "enabled" has it as a read/write
// pseudo-field.
//
// click presses whatever button sits on the object: the first component
// whose class reflects a method "click" taking no argument. The object must
// be active in the hierarchy (else badRequest); no such component is
// componentNotFound.
//
// wait checks its condition before stepping, then after every frame, until
// it holds or `seconds` of frames have run (error "timeout", whose reply
// still carries "value" and "frames"). One condition per request:
//   "exists": bool   whether an object is at "path";
//   "active": bool   whether the object at "path" is active in the
//                    hierarchy (a missing object is not active);
//   "field": name, "equals": value
//                    the field, read as get reads it, equals the value
//                    (two integers compare exactly, other numbers within
//                    1e-5, relative above 1, as floats round). While the
//                    object or component is not there, it does not hold.
//
// tap and swipe use the given "finger", else the smallest finger that is
// neither down nor held by an earlier touch command (0 when all are free).
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/json_codec.h"
#include "engine/math/vec.h"

namespace tb {

class Scene;
class SceneObject;
class SettingsStore;
class RecordingAnalytics;
class DeviceServices;

// What the app lends the driver. Everything it points to outlives the driver.
struct DriverHost {
    Scene* scene = nullptr;
    // Advances one frame of 1/60 s (scene frame and render). When empty the
    // driver calls Scene::frame(1/60) itself.
    std::function<void()> stepFrame;
    SettingsStore* settings = nullptr;
    RecordingAnalytics* analytics = nullptr;  // the `events` command
    DeviceServices* device = nullptr;
    // Renders the frame into a PNG at path; returns false (or is empty) when
    // no renderer exists -> error renderUnavailable.
    std::function<bool(const std::string& path, std::string& error)> screenshot;
    // World point -> screen pixels through the main camera; empty or nullopt
    // until a renderer exists -> "screen": null.
    std::function<std::optional<Vec2>(Vec3)> worldToScreen;
    // Where an object shows on the screen when the host knows better than
    // the main camera (an interface object sits at its own pixels); empty or
    // nullopt -> worldToScreen of its position.
    std::function<std::optional<Vec2>(const SceneObject&)> objectScreen;
};

namespace driver_error {
inline constexpr const char* objectNotFound = "objectNotFound";
inline constexpr const char* componentNotFound = "componentNotFound";
inline constexpr const char* fieldNotFound = "fieldNotFound";
inline constexpr const char* methodNotFound = "methodNotFound";
inline constexpr const char* badRequest = "badRequest";
inline constexpr const char* renderUnavailable = "renderUnavailable";
inline constexpr const char* timeout = "timeout";              // wait ran out of time
inline constexpr const char* internalError = "internalError";  // game code threw
}  // namespace driver_error

// A failed command. `details` (an object, or null) adds members to the
// error reply beside "error".
class DriverError : public std::runtime_error {
public:
    DriverError(std::string type, const std::string& message, Json details = nullptr)
        : std::runtime_error(message), type_(std::move(type)), details_(std::move(details)) {}
    const std::string& type() const { return type_; }
    const Json& details() const { return details_; }

private:
    std::string type_;
    Json details_;
};

namespace driver {
struct Session;
}

class Driver {
public:
    // Frames one command may step (an hour of simulated time); more is badRequest.
    static constexpr int kMaxFramesPerCommand = 60 * 60 * 60;

    explicit Driver(DriverHost host);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // One request object -> one reply object (always has "ok"; echoes "id").
    Json handle(const Json& request);
    // One input line -> one reply line (no newline). A malformed line gets
    // {"id":null,"ok":false,"error":{"type":"badRequest",...}}.
    std::string handleLine(std::string_view line);
    // Reads lines until EOF or quit; writes one reply line per request,
    // flushed at once. Blank lines are skipped. Returns 0.
    int run(std::istream& in, std::ostream& out);
    bool quitRequested() const { return quitRequested_; }

    // Returns the payload object merged into the reply (or null for none);
    // throws DriverError. A name already taken is replaced.
    using Command = std::function<Json(const Json& request)>;
    void addCommand(std::string name, Command command);

private:
    Json dispatch(const Json& request);

    std::unique_ptr<driver::Session> session_;
    std::map<std::string, Command, std::less<>> commands_;
    bool quitRequested_ = false;
};

}  // namespace tb
