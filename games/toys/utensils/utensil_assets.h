#pragma once
// The utensil shredder's meshes, materials and sounds, made in code and
// registered under names starting with "utensils-":
//   meshes     utensils-spoon, -fork, -knife, -spatula (lying flat, 1 long along Z),
//              utensils-strip, utensils-teeth
//   materials  utensils-paint, utensils-body, utensils-glass, utensils-table, utensils-bit
//   sounds     utensils-pick, utensils-drop, utensils-grind, utensils-count
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace tb {

struct UtensilKind {
    std::string name;
    Color handle;
};

const std::vector<UtensilKind>& utensilKinds();
void defineUtensilAssets();

}  // namespace tb
