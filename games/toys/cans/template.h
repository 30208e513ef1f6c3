#pragma once
// The can knock-down game as a template the hub spawns at the origin: a
// fairground stall at night with its own camera and light, a shelf for the
// can stacks in front of a striped tent wall, the counter in front, the
// ball on its tee, the aiming marker, the catch volume under the stall and
// the edges of the play area, the manager with its sounds, and the level
// label and the ball-skin panel on the game's own canvas.
#include <string>

#include "engine/core/template.h"

namespace tb {

// The whole game; `name` is the catalogue's name for it (copies are named
// "<name>(Clone)").
Template canKnockDownTemplate(std::string name);

}  // namespace tb
