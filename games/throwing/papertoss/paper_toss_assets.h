#pragma once
// The paper toss game's meshes, pictures, materials and sounds, made in code
// and registered under names starting with "papertoss-":
//   meshes     papertoss-ball (a crumpled paper ball 0.2 in radius),
//              papertoss-bin (an open bin 1.85 deep, its rim at y = 0), papertoss-rim
//   textures   papertoss-floor, -wall, -window, -desk, -paper, -wire, -weave,
//              papertoss-icon-0 .. -2 (the basket buttons)
//   materials  papertoss-ball, -floor, -wall, -window, -desk, -leg, -spark,
//              papertoss-bin-0 .. -2, papertoss-rim-0 .. -2, papertoss-tint-0 .. -5
//   sounds     papertoss-throw, papertoss-catch, papertoss-full
#include <string>

namespace tb {

inline constexpr float kPaperBallRadius = 0.2f;
inline constexpr float kBinDepth = 1.85f;
inline constexpr float kBinRimRadius = 0.9f;
inline constexpr float kBinFootRadius = 0.7f;
inline constexpr int kBasketKinds = 3;
inline constexpr int kBasketTints = 6;

// Registers the generators (once; later calls do nothing).
void definePaperTossAssets();

// The name a basket kind is shown by on its button.
const char* basketTitle(int kind);

}  // namespace tb
