#pragma once
// The dart game as a template the hub spawns at the origin: the board on
// its cabinet against the wall, its limit markers, the dart with its trail
// in the hand, the camera and light, the sounds, the effects and the score
// card.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template dartsTemplate(std::string name);

}  // namespace tb
