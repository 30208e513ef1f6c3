#pragma once
// The six vegetables the knife chops, in the units they are modelled in (a
// vegetable copy is scaled by kVegetableScale onto the board): each lies
// along X, cut into `slices` sections of equal thickness whose radius runs
// from `startRadius` at the left end to `endRadius` at the right, bulging
// by `bulge` in the middle.
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace tb {

inline constexpr float kVegetableScale = 0.1338085f;
inline constexpr float kVegetableLength = 12.0f;  // model units, end to end

struct VegetableKind {
    std::string tag;     // the vegetable's tag, also its asset names' middle word
    int slices = 8;
    float startRadius = 1.5f;
    float endRadius = 1.5f;
    float bulge = 0.0f;
    Color rind;
    Color flesh;

    float thickness() const { return kVegetableLength / static_cast<float>(slices); }
    // Radius at a distance 0..1 along the vegetable.
    float radiusAt(float along) const;
    // The middle of slice `index` along X, from the vegetable's centre.
    float sliceCentre(int index) const;
};

// In the order of the cycle: cucumber, carrot, raddish, bringal, ladyFinger, chilli.
const std::vector<VegetableKind>& vegetableKinds();

}  // namespace tb
