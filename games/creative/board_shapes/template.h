#pragma once
// The shape board as a template the hub spawns at the origin: its camera and
// light over a table, the board with nine hole triggers and fitted-shape
// pictures, nine starting places, the nine shape templates, the sounds, the
// celebration and a button that lays the shapes out anew.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template boardShapesTemplate(std::string name);

}  // namespace tb
