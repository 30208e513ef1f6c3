#pragma once
// The smiley faces toy as a template the hub spawns at the origin: a
// silicone board with three squishy smiley buttons, their squeak and pops.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template smileyFacesTemplate(std::string name);

}  // namespace tb
