#pragma once
// The stapler game's meshes, pictures, materials and sounds, registered
// once under names starting with "stapler-":
//   meshes     stapler-sheet (kSheetSize), stapler-staple
//   textures   stapler-paper (ruled lines, tinted by the sheet's colour)
//   materials  stapler-paper, stapler-body, stapler-metal, stapler-desk, stapler-glint
//   sounds     stapler-clack, stapler-chime
#include "engine/math/vec.h"

namespace tb {

void defineStaplerAssets();

inline constexpr Vec3 kSheetSize{2.0f, 0.02f, 2.7f};

}  // namespace tb
