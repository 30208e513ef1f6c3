#pragma once
// The shark toy's materials, pictures and sounds, registered under names
// starting with "shark-":
//   materials  shark-<colour> (lit plastics)
//   textures   shark-chomp (the bite picture), shark-animal-<index>
//   sounds     shark-click (a tooth), shark-snap (the bite)
#include "engine/math/color.h"

namespace tb {

void defineSharkToyAssets();

inline constexpr Color kSharkWater{0.56f, 0.84f, 0.92f, 1.0f};

}  // namespace tb
