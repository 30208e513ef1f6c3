#pragma once
// The basketball game's meshes, pictures, materials and sounds, made in code
// and registered under names starting with "basketball-":
//   meshes     basketball-ball, basketball-ring (on the rim's circle)
//   textures   basketball-ball, -floor, -court, -wall, -board
//   materials  basketball-ball, -floor, -court, -wall, -board, -ring, -net,
//              basketball-steel, -mat, -star
//   sounds     basketball-throw, -bounce, -cheer
#include <vector>

#include "engine/math/vec.h"

namespace tb {

inline constexpr float kBasketballRadius = 0.36f;

// The cords of the net in its own space, hanging from the ring (radius
// `top`) down to a narrower mouth: each cord zigzags between neighbouring
// knots, so together they knot into diamonds.
std::vector<std::vector<Vec3>> netCords(float top, float bottom, float depth);

// Registers the generators (once; later calls do nothing).
void defineBasketballAssets();

}  // namespace tb
