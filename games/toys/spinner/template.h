#pragma once
// The fidget spinner game as a template the hub spawns at the origin: the
// spinner on its body at the world origin, the whirr, the flat camera, the
// backdrop and the in-game volume button (the hub hides its own switch for
// this game).
#include <string>

#include "engine/core/template.h"

namespace tb {

Template fidgetSpinnerTemplate(std::string name);

}  // namespace tb
