#pragma once
// The magnet game's pictures, meshes, materials and sounds, made in code and
// registered in the asset registry under names starting with "magnets-":
//   sprites    magnets-tray (kTrayWidth x kTrayLength)
//   textures   magnets-north, magnets-south (the pole letters)
//   materials  magnets-steel, magnets-head, magnets-core, magnets-north, magnets-south
//   sounds     magnets-scatter, magnets-pull, magnets-push (the last two seamless loops)
namespace tb {

inline constexpr float kTrayWidth = 9.5f;
inline constexpr float kTrayLength = 18.0f;

// Registers the generators (once; later calls do nothing).
void defineMagnetsAssets();

}  // namespace tb
