#pragma once
// The paper toss game as a template the hub spawns at the origin: an office
// seen from behind a desk, the throwing point on the desk, three waste
// baskets (one shown at a time), the score panel with its reset button and
// the basket buttons.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template paperTossTemplate(std::string name);

// The crumpled paper ball: a rigid body with a sphere collider.
Template paperBallTemplate();

}  // namespace tb
