#pragma once
// The screw and nut toy as a template the hub spawns at the origin: a
// threaded bolt standing on a bench, a brass nut on it, the ratchet and the
// camera looking at both.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template screwAndNutTemplate(std::string name);

}  // namespace tb
