#pragma once
// The light switches toy as a template the hub spawns at the origin: a cosy
// room at night, a white and a black switch on its wall, the ceiling lamp
// the white one lights and the desk lamp the black one lights.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template lightSwitchesTemplate(std::string name);

}  // namespace tb
