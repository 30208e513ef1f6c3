#pragma once
// Internal to the driver module: reading a request's arguments. A member
// that is absent or null counts as not given; one of the wrong type is
// badRequest naming it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/driver/driver.h"

namespace tb::driver {

DriverError badRequest(const std::string& message);

// The member, or nullptr when it is absent or null.
const Json* findArg(const Json& request, std::string_view key);

std::optional<std::string> optionalString(const Json& request, std::string_view key);
std::string requireString(const Json& request, std::string_view key);
// Finite numbers only.
std::optional<double> optionalNumber(const Json& request, std::string_view key);
double requireNumber(const Json& request, std::string_view key);
// Whole numbers (3.0 counts as 3) that fit an int.
std::optional<int> optionalInt(const Json& request, std::string_view key);
std::optional<bool> optionalBool(const Json& request, std::string_view key);
// [x, y] of finite numbers.
Vec2 requirePoint(const Json& request, std::string_view key);
// round(seconds * 60) of the "seconds" member, or of `fallbackSeconds`
// when it is not given; negative or more than Driver::kMaxFramesPerCommand
// is badRequest.
int framesForSeconds(const Json& request, double fallbackSeconds);

}  // namespace tb::driver
