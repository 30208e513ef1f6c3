#pragma once
// The numbers of a flick throw: how long the flick took sets the power, the
// point under the finger sets the direction. Plain arithmetic, shared by
// every flick thrower and tested on its own.
#include "engine/math/vec.h"

namespace tb {

// Power falls from `powerMax` for flicks shorter than `timeMin` towards
// `powerMin` at `timeMax`; flicks longer than `timeMax` throw at `powerMin`.
// `slope` scales the fall in between: 1 reaches `powerMin` exactly at
// `timeMax`; a steeper slope passes through zero and below (a throw
// backwards) before the power jumps back to `powerMin` after `timeMax`.
struct FlickPower {
    float powerMin = 3.0f;
    float powerMax = 12.0f;
    float timeMin = 0.2f;
    float timeMax = 0.55f;
    float slope = 1.0f;

    float at(float elapsed) const;
};

// Powers closer to zero than this lift nothing: the lift is divided by the
// power, and the charge passes through zero on a steep slope.
inline constexpr float kFlickPowerEpsilon = 1e-4f;

// The unit direction of a throw from `shotPoint` towards `aim`, lifted by
// `offsetY` / `power` (a soft throw is lobbed higher). The shot point counts
// `originScale` times. The zero vector when the lifted offset is 1e-5 long
// or shorter.
Vec3 flickDirection(Vec3 aim, Vec3 shotPoint, float power, float offsetY, float originScale = 1.0f);

}  // namespace tb
