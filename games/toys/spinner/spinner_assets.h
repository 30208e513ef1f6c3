#pragma once
// The spinner game's pictures, materials and sound, made in code and
// registered in the asset registry under names starting with "spinner-":
//   sprites    spinner-body (kSpinnerWorldSize across), spinner-backdrop
//   materials  spinner-spark (for the flick's sparks)
//   sounds     spinner-whirr (a seamless loop)
#include "engine/math/color.h"

namespace tb {

inline constexpr float kSpinnerWorldSize = 4.6f;
inline constexpr Color kSpinnerBackground{0.10f, 0.12f, 0.26f, 1.0f};

// Registers the generators (once; later calls do nothing).
void defineSpinnerAssets();

}  // namespace tb
