#pragma once
// The slime game's pictures, material and sound, drawn and synthesised in
// code and registered in the asset registry under names starting with
// "slime-":
//   textures   slime-kind-0 .. slime-kind-5 (one per slime kind), slime-tray
//   sprites    slime-swatch-0 .. slime-swatch-5 (the kind buttons), slime-tray
//   materials  slime-sheet (glossy, lit, blended, vertex-coloured)
//   sounds     slime-squelch
#include <string>

#include "engine/math/color.h"

namespace tb {

inline constexpr int kSlimeKindCount = 6;

// Registers the generators (once; later calls do nothing).
void defineSlimeAssets();

std::string slimeKindTexture(int kind);
std::string slimeKindSwatch(int kind);

// The tray under the slime at its top, for the camera's clear colour.
inline constexpr Color kSlimeTrayColor{0.93f, 0.86f, 0.95f, 1.0f};

}  // namespace tb
