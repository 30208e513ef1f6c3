#pragma once
// The cookie carving game as a template the hub spawns at the origin: its
// own flat camera, the honeycomb cookie on a tray with the fourteen shapes
// stamped into it (one shown at a time), the needle, the effects, the score,
// the hint, the reward and a button per shape.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template cookieCarvingTemplate(std::string name);

}  // namespace tb
