#pragma once
// The 3D matching game's materials, meshes, pictures and sounds, made in
// code and registered under names starting with "matching3d-":
//   materials  matching3d-<colour> (lit toy colours, see toy_kinds.cpp),
//              matching3d-table, matching3d-pad, matching3d-pad-ring,
//              matching3d-tray, matching3d-spark (particles)
//   textures   matching3d-table, matching3d-spark
//   sprites    matching3d-hand, matching3d-clock, matching3d-video
//   sounds     matching3d-pick, matching3d-settle, matching3d-back,
//              matching3d-match, matching3d-win
#include <string>

#include "engine/math/color.h"

namespace tb {

inline constexpr Color kMatchingBackground{0.55f, 0.78f, 0.90f, 1.0f};

// Registers the generators (once; later calls do nothing).
void defineMatchingAssets();

// A lit toy material of that colour, registered under `name` on first use.
std::string toyMaterial(const std::string& name, Color color, float specular = 0.35f);

}  // namespace tb
