#pragma once
// The dice rolling game as a template the hub spawns at the origin: its own
// perspective main camera looking down into a felt tray, a light, the tray
// that tilts with the phone, the counting zone under its floor, the manager
// with its clack, and the total and the shake hint on its own canvas. The
// manager spawns the five dice at the top level of the scene.
#include <string>

#include "engine/core/template.h"

namespace tb {

// The whole game; `name` is the catalogue's name for it (copies are named
// "<name>(Clone)").
Template diceRollingTemplate(std::string name);

// One die: a rounded ivory cube with a pip decal and a counting trigger on
// every face, its rigid body and its behaviour.
Template dieTemplate();

}  // namespace tb
