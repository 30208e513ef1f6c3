#pragma once
// The basketball game as a template the hub spawns at the origin: a gym,
// the ball mat with the throwing point, the hoop (rim of spheres, board,
// net, goal volume) eleven units ahead, the score and its reset button.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template basketballTemplate(std::string name);

// The basketball: a rigid body with a sphere collider and its bounce sound.
Template basketballBallTemplate();

}  // namespace tb
