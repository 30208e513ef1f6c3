#pragma once
// The hydraulic press as a template the hub spawns at the origin: its own
// camera and light, the press frame with its head, the toy stand, the
// squashed layers, the three sounds, the burst of bits, the press button and
// the nine toy buttons.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template hydraulicPressTemplate(std::string name);

}  // namespace tb
