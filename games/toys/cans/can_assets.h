#pragma once
// The can knock-down game's meshes, pictures, materials and sounds, made in
// code and registered in the asset registry under names starting with "cans-":
//   meshes     cans-can-red, -blue, -yellow, -green, cans-can-bomb (soda cans
//              0.8 tall, 0.3 in radius, coloured by their vertices)
//   textures   cans-stripes, cans-wood, cans-target, cans-skin-0 .. cans-skin-4, cans-yellowblue
//   materials  cans-can, cans-bomb, cans-ball-0 .. cans-ball-4, cans-stripes, cans-wood, cans-paint,
//              cans-target, cans-bulb, cans-spark, cans-smoke
//   sounds     cans-throw, cans-hit, cans-drop, cans-blast
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "games/toys/cans/rules/can_progression.h"

namespace tb {

inline constexpr int kBallSkins = 5;

// Registers the generators (once; later calls do nothing).
void defineCanAssets();

// The can mesh names by colour (plain cans take them in turn).
const std::vector<std::string>& plainCanMeshes();
// The colour each ball skin shows on its button.
Color ballSkinColor(int skin);

}  // namespace tb
