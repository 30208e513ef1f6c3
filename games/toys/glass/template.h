#pragma once
// The glass balancing toy as a template the hub spawns at the origin: a
// table with a slab to stack on, seen from the front, a spawn point high
// above it where each glass waits to be taken, the restart button and the
// clinks.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template glassBalancingTemplate(std::string name);

}  // namespace tb
