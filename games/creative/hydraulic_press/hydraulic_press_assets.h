#pragma once
// The hydraulic press's materials, meshes, pictures and sounds, made in
// code and registered under names starting with "press-":
//   materials  press-<colour> (lit), press-steel, press-chrome, press-floor
//   meshes     press-layer (a small disc whose blend shape 0 spreads it flat)
//   textures   press-button, press-button-down, press-toy-<index>
//   sounds     press-start, press-machine, press-end
#include <string>

#include "engine/math/color.h"

namespace tb {

void defineHydraulicPressAssets();

inline constexpr int kPressToyCount = 9;
inline constexpr Color kPressBackground{0.86f, 0.91f, 0.97f, 1.0f};

// The toys' names in button order, as the buttons show them.
const char* pressToyTitle(int index);
// The toy's main colour (its button's tile).
Color pressToyColor(int index);

}  // namespace tb
