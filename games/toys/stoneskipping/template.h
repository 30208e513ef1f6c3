#pragma once
// The stone skipping pond as a template the hub spawns at the origin: the
// jetty the stones are thrown from, the pond with its far shore, the duck
// and its seven waypoints, the splash and the score.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template stoneSkippingTemplate(std::string name);

// A flat stone: a rigid body with a box collider, tagged "stone".
Template stoneTemplate();
// The duck: a trigger volume on a kinematic body, its hit animation.
Template duckTemplate();

}  // namespace tb
