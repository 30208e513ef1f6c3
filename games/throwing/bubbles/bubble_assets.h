#pragma once
// The bubble game's pictures, materials and sound, drawn and synthesised in
// code and registered in the asset registry under names starting with
// "bubbles-":
//   sprites    bubbles-bubble (1 unit across), bubbles-rink (6 x 14 units)
//   textures   bubbles-bubble, bubbles-rink, bubbles-droplet, bubbles-sparkle, bubbles-ring
//   materials  bubbles-droplet, bubbles-sparkle, bubbles-ring (for the burst particles)
//   sounds     bubbles-pop
#include "engine/math/color.h"

namespace tb {

// Registers the generators (once; later calls do nothing).
void defineBubbleAssets();

// The rink's colours at its bottom and top, for the camera's clear colour.
inline constexpr Color kRinkBottomColor{0.40f, 0.76f, 0.80f, 1.0f};
inline constexpr Color kRinkTopColor{0.30f, 0.36f, 0.74f, 1.0f};

}  // namespace tb
