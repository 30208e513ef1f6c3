#pragma once
// The vegetable-chopping game as a template the hub spawns at the origin: a
// kitchen counter, the cutting board that slides under a knife, the six
// vegetables of the cycle, the chop and the finish sounds, the juice and
// the sparkle, and on the game's canvas the count and the cut button.
#include <string>

#include "engine/core/template.h"

namespace tb {

struct VegetableKind;

Template vegetableChoppingTemplate(std::string name);
// One vegetable of `kind`: its slices as children, left to right.
Template vegetableTemplate(const VegetableKind& kind);

}  // namespace tb
