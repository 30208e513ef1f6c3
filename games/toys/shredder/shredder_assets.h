#pragma once
// The shredder's meshes, materials and sounds, made in code and registered
// under names starting with "shredder-":
//   meshes     shredder-plank, shredder-can, shredder-book, shredder-apple,
//              shredder-bottle, shredder-roller, shredder-stripes
//   materials  shredder-paint (lit, vertex colours; each object clips a copy),
//              shredder-body, shredder-belt, shredder-steel, shredder-shade, shredder-spark, shredder-bit
//   sounds     shredder-motor, shredder-grind, shredder-done
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace tb {

struct ShredderThing {
    std::string name;   // also its mesh's name after "shredder-"
    Vec3 size;          // its box: length along X, height, depth
    Color color;        // the tint at the mouth while it goes in
};

// The five objects, in the order they come.
const std::vector<ShredderThing>& shredderThings();

void defineShredderAssets();

}  // namespace tb
