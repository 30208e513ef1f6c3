#pragma once
// The whack-a-mole game as a template the hub spawns at the origin: the
// board with eleven holes and their moles, the hammer, the camera and light,
// the score card and the hit and miss markers.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template whackAMoleTemplate(std::string name);

}  // namespace tb
