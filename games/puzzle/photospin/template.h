#pragma once
// The picture spin as a template the hub spawns at the origin: ten pictures
// cut into four rings on a round board, the ring and picture buttons, the
// next button and the celebration.
#include <string>

#include "engine/core/template.h"

namespace tb {

// The whole game; `name` is the catalogue's name for it.
Template photoSpinTemplate(std::string name);

}  // namespace tb
