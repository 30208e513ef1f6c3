#pragma once
// The bubble wrap's scene: five sheet designs of bubbles (one shown at a
// time), the count, the design buttons, the reward and the confetti.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template bubbleWrapTemplate(std::string name);

}  // namespace tb
