#pragma once
// The puppet toy as a template the hub spawns at the origin: a little stage
// with a floor that takes the fallen parts, the puppet hanging on strings
// from its control bar, the knock and the counter of finished puppets.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template puppetTemplate(std::string name);

// One puppet: six parts (head, body, arms, legs) hanging from the bar.
Template puppetFigureTemplate();

}  // namespace tb
