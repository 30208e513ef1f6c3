#pragma once
// What the balloon toys share: balloon meshes, the knot, the pop sounds and
// a burst of shreds in a balloon's colour. Registered once under names
// starting with "balloon-":
//   meshes  balloon-round, balloon-long, balloon-pear (about 1 unit across,
//           the knot end at y = -0.62), balloon-knot
//   sounds  balloon-pop-0, balloon-pop-1, balloon-pop-2
#include <string>
#include <vector>

#include "engine/core/template.h"
#include "engine/math/color.h"

namespace tb {

inline constexpr int kBalloonPopSounds = 3;

void defineBalloonAssets();

// The balloon shapes' mesh names.
const std::vector<std::string>& balloonShapeMeshes();

// Shreds of rubber in `color`, a puff and a few glints where a balloon
// burst, for a balloon about `size` units across; the copy removes itself
// after a second and a half.
Template balloonBurstTemplate(std::string name, Color color, float size = 1.0f);

}  // namespace tb
