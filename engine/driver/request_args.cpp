/*
 * Turns the fields of a JSON request into typed values and throws a bad-request error when one is
 * missing or has the wrong type. The typed accessors pick a type and the wording for the error,
 * then go through optionalArg or requireArg, which find the key with findArg and convert it with
 * JsonCodec. A null value counts as absent throughout. framesForSeconds builds on them to turn a
 * duration into a bounded frame count.
 */
#include "engine/driver/internal/request_args.h"

#include <cmath>

namespace tb::driver {
namespace {

// Absent and unreadable stay apart: an absent key gives nullopt, while a present value of the
// wrong type throws, so a caller's default never hides a mistyped argument.
template <class T>
std::optional<T> optionalArg(const Json& request, std::string_view key, const char* what) {
    const Json* arg = findArg(request, key);
    if (!arg) return std::nullopt;
    T value{};
    if (!JsonCodec<T>::read(*arg, value, ReflectContext{}))
        throw badRequest("\"" + std::string(key) + "\" must be " + what);
    return value;
}

template <class T>
T requireArg(const Json& request, std::string_view key, const char* what) {
    std::optional<T> value = optionalArg<T>(request, key, what);
    if (!value) throw badRequest("\"" + std::string(key) + "\" is missing");
    return *value;
}

}  // namespace

DriverError badRequest(const std::string& message) { return DriverError(driver_error::badRequest, message); }

// The pointer leads into the request and is valid only while that JSON lives unchanged.
const Json* findArg(const Json& request, std::string_view key) {
    if (!request.is_object()) return nullptr;
    const auto it = request.find(key);
    if (it == request.end() || it->is_null()) return nullptr;
    return &*it;
}

std::optional<std::string> optionalString(const Json& request, std::string_view key) {
    return optionalArg<std::string>(request, key, "a string");
}

std::string requireString(const Json& request, std::string_view key) {
    return requireArg<std::string>(request, key, "a string");
}

std::optional<double> optionalNumber(const Json& request, std::string_view key) {
    return optionalArg<double>(request, key, "a finite number");
}

double requireNumber(const Json& request, std::string_view key) {
    return requireArg<double>(request, key, "a finite number");
}

std::optional<int> optionalInt(const Json& request, std::string_view key) {
    return optionalArg<int>(request, key, "a whole number");
}

std::optional<bool> optionalBool(const Json& request, std::string_view key) {
    return optionalArg<bool>(request, key, "true or false");
}

Vec2 requirePoint(const Json& request, std::string_view key) {
    return requireArg<Vec2>(request, key, "[x, y]");
}

int framesForSeconds(const Json& request, double fallbackSeconds) {
    const double seconds = optionalNumber(request, "seconds").value_or(fallbackSeconds);
    if (seconds < 0.0) throw badRequest("\"seconds\" must not be negative");
    const double frames = std::round(seconds * 60.0);
    // Compared while still a double, because casting a value too large for int would be undefined.
    if (frames > Driver::kMaxFramesPerCommand)
        throw badRequest("at most " + std::to_string(Driver::kMaxFramesPerCommand) + " frames per command");
    return static_cast<int>(frames);
}

}  // namespace tb::driver
