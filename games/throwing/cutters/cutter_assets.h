#pragma once
// The cutting machines' meshes, pictures, materials and sounds, made in code
// and registered under names starting with "cutters-":
//   meshes     cutters-ingot, cutters-ingot-piece, cutters-bar, cutters-bar-piece,
//              cutters-saw, cutters-blade
//   sprites    cutters-button, cutters-button-pressed
//   materials  cutters-gold, cutters-steel, cutters-frame, cutters-dark, cutters-spark, cutters-floor
//   sounds     cutters-saw, cutters-clink, cutters-chop
namespace tb {

inline constexpr float kIngotLength = 1.3f;
inline constexpr float kPieceLength = 0.22f;   // what one pass slices off
inline constexpr float kBarLength = 1.3f;

void defineCutterAssets();

}  // namespace tb
