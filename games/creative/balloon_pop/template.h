#pragma once
// The balloon board as a template the hub spawns at the origin: a flat
// camera over a sky, seven boards of twelve emoji balloons, the pop sounds,
// a burst per colour, the counter and the board buttons.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template balloonPoppingTemplate(std::string name);

}  // namespace tb
