#pragma once
// The slime toy as a template the hub spawns at the origin: its own
// orthographic main camera and light, a pastel tray, the slime sheet filling
// the screen, the touch controller with its squelch, and a row of buttons
// along the bottom that choose the slime kind.
#include <string>

#include "engine/core/template.h"

namespace tb {

// Rows of the slime sheet's point grid; its columns follow the screen's
// aspect (72 on a 1080 x 1920 phone).
inline constexpr int kSlimeSheetRows = 128;

// The whole game; `name` is the catalogue's name for it (copies are named
// "<name>(Clone)").
Template slimeTemplate(std::string name);

}  // namespace tb
