#pragma once
// The Rubik's cube game: a 3x3x3 cube of rounded pieces with six sticker
// colours, lit in 3D under its own camera and light, which starts shuffled;
// swipes across stickers turn layers, drags beside the cube spin it, and
// buttons shuffle, undo and reset.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template rubiksCubeTemplate(std::string name);

}  // namespace tb
