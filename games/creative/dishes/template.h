#pragma once
// The dish washing game as a template the hub spawns at the origin: a
// perspective camera over a sink, the dish with its dirt, the sponge, the
// tap and its water, the sparkle, the percentage, the reward and a button
// per dish.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template dishWashingTemplate(std::string name);

}  // namespace tb
