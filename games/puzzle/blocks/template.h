#pragma once
// The block puzzle as a template the hub spawns at the origin: its own
// orthographic main camera, its canvas with the night-sky background, the
// controller that puts up the play panel, and the first-time help overlay.
#include <string>

#include "engine/core/template.h"

namespace tb {

// The whole game; `name` is the catalogue's name for it (copies are named
// "<name>(Clone)").
Template blockPuzzleTemplate(std::string name);

}  // namespace tb
