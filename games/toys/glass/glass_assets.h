#pragma once
// The glass balancing game's meshes, materials and sounds, made in code and
// registered under names starting with "glass-":
//   meshes     glass-shape-0 .. glass-shape-4 (what is seen: walls with a
//              thickness and a rim), glass-hull-0 .. glass-hull-4 (the outer
//              surface only, for the colliders); every glass stands on its
//              origin and its height is glassShapeHeight(shape)
//   materials  glass-clear, glass-table, glass-wall, glass-glint
//   textures   glass-wall (the backdrop)
//   sounds     glass-clink-0 .. glass-clink-2, glass-take, glass-cheer
#include <string>

namespace tb {

inline constexpr int kGlassShapes = 5;
inline constexpr int kClinks = 3;

void defineGlassAssets();

// The height of a glass of that shape, rim included.
float glassShapeHeight(int shape);
// Its widest radius.
float glassShapeRadius(int shape);

std::string glassMeshName(int shape);
std::string glassHullName(int shape);

}  // namespace tb
