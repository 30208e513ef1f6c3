#pragma once
// The magnet game as a template the hub spawns at the origin: the tray of
// magnetic nails seen from above, the player's magnet with its pole look,
// the field, the camera and light, the sounds and the pole button.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template magnetsTemplate(std::string name);

}  // namespace tb
