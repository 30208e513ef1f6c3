#pragma once
// The dice game's meshes, pictures, materials and sound, made in code and
// registered in the asset registry under names starting with "dice-":
//   meshes     dice-die (one unit, rounded edges)
//   textures   dice-pips-1 .. dice-pips-6, dice-felt, dice-wood, dice-table, dice-phone
//   materials  dice-body, dice-pips-1 .. dice-pips-6, dice-felt, dice-wood, dice-table
//   sounds     dice-clack
#include <string>

namespace tb {

// Registers the generators (once; later calls do nothing).
void defineDiceAssets();

std::string dicePipsName(int pips);

}  // namespace tb
