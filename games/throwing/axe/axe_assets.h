#pragma once
// The axe-chopping game's meshes, pictures, materials and sounds, made in
// code and registered under names starting with "axe-":
//   meshes     axe-log, axe-half-log, axe-block, axe-blade, axe-handle
//   textures   axe-grass, axe-scorch
//   materials  axe-wood, axe-steel, axe-grass, axe-chip, axe-dust, axe-scorch
//   sounds     axe-chop-1, axe-chop-2, axe-chop-3, axe-miss, axe-swing
#include "engine/math/color.h"

namespace tb {

inline constexpr float kLogRadius = 0.32f;
inline constexpr float kLogHeight = 0.9f;
inline constexpr Color kBark{0.42f, 0.26f, 0.14f, 1.0f};
inline constexpr Color kHeartwood{0.93f, 0.76f, 0.50f, 1.0f};

// Registers the generators (once; later calls do nothing).
void defineAxeAssets();

}  // namespace tb
