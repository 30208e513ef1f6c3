#pragma once
// The sliding tiles as a template the hub spawns at the origin: a wooden
// tray of fifteen numbered blocks that the fingers push about, the shuffle
// button and the knock and slide sounds.
#include <string>

#include "engine/core/template.h"

namespace tb {

// The whole game; `name` is the catalogue's name for it.
Template slidingTilesTemplate(std::string name);

}  // namespace tb
