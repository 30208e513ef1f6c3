#pragma once
// The bubble bursting game as a template the hub spawns at the origin: its
// own orthographic main camera, the rink with walls at its sides, a dozen
// rising soap bubbles, the pop sound and the burst effect.
#include <string>

#include "engine/core/template.h"

namespace tb {

// The whole game; `name` is the catalogue's name for it (copies are named
// "<name>(Clone)").
Template bubbleBurstingTemplate(std::string name);

// Droplets, glints and a fading ring where a bubble bursts; it removes
// itself after a second.
Template bubbleBurstEffectTemplate();

}  // namespace tb
