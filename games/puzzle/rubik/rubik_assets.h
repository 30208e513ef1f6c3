#pragma once
// The cube game's meshes, materials, pictures and sound, made in code and
// registered in the asset registry under names starting with "rubik-":
//   meshes     rubik-piece (a rounded black cube 0.96 across), rubik-sticker
//              (a rounded tile 0.84 across, 0.03 thick, in the XY plane)
//   materials  rubik-body, rubik-mask, rubik-backdrop, and rubik-sticker-<colour>
//              for yellow, white, red, orange, green and blue
//   textures   rubik-backdrop (a soft vertical gradient with a glow)
//   sounds     rubik-turn (a plastic clack)
#include <string>

#include "engine/math/color.h"
#include "games/puzzle/rubik/rules/rubik_axes.h"

namespace tb {

// Registers the generators (once; later calls do nothing).
void defineRubikAssets();

// The sticker material of a colour.
std::string rubikStickerMaterial(RubikColor color);

inline constexpr Color kRubikClearColor{0.09f, 0.10f, 0.20f, 1.0f};

}  // namespace tb
