#pragma once
// The vegetable-chopping game's meshes, pictures, materials and sounds, made
// in code and registered under names starting with "veg-":
//   meshes     veg-<tag>-<slice> (every slice of every kind, lying along X),
//              veg-stem, veg-board, veg-blade, veg-handle
//   textures   veg-board, veg-tiles
//   materials  veg-skin, veg-board, veg-steel, veg-handle, veg-tiles, veg-juice, veg-sparkle
//   sounds     veg-chop, veg-done
#include <string>

namespace tb {

// Registers the generators (once; later calls do nothing).
void defineVegetableAssets();
std::string sliceMeshName(const std::string& tag, int slice);

}  // namespace tb
