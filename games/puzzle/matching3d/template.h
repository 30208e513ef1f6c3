#pragma once
// The 3D matching game as a template the hub spawns at the origin: the
// table with its heap of paired toys, the two slots, the five level heaps,
// the popups, the mode, intro, time-out and celebration panels.
#include <string>

#include "engine/core/template.h"

namespace tb {

// The whole game; `name` is the catalogue's name for it.
Template matching3dTemplate(std::string name);

// The heap of level `level` (0..4): pairs of toys dropped over the table.
Template matchingHeapTemplate(int level);

}  // namespace tb
