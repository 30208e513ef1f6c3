#pragma once
// Named skies that cameras with clearFlags Skybox clear to: a vertical
// gradient (below the horizon, at it, overhead) with optional stars. The
// scene picks one by name in environment().sky; "" or an unknown name
// clears to the camera's background colour.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace tb {

struct Sky {
    Color bottom;
    Color horizon;
    Color top;
    float stars = 0.0f;  // 0 none .. 1 many
};

// "default" (a soft blue day) and "night" (dark blue with a few stars),
// plus any registered since.
std::optional<Sky> findSky(std::string_view name);
// Adds or replaces a named sky.
void registerSky(std::string name, const Sky& sky);

}  // namespace tb
