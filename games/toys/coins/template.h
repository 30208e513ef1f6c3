#pragma once
// The coin search game as a template the hub spawns at the origin: a felt
// board seen from above whose width fills the screen, a pile of loose coins
// with the coin to find under them all, the frame showing that coin, the
// finger springs that push coins about, the reset button and the cover
// shown while a shuffle is pending.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template coinSearchTemplate(std::string name);

}  // namespace tb
