#pragma once
// The six vegetables the knife chops, in the units they are modelled in (a
// vegetable copy is scaled by kVegetableScale onto the board). Each lies
// along X, its sections being its slices, from the left end to the right.
#include <string>
#include <vector>

#include "common/cutting/sectioned_shape.h"

namespace tb {

inline constexpr float kVegetableScale = 0.1338085f;

struct VegetableKind {
    std::string tag;       // the vegetable's tag, also its asset names' middle word
    SectionedShape shape;  // along the shape's Y, laid along X on the board
};

// cucumber, carrot, raddish, bringal, ladyFinger, chilli.
const std::vector<VegetableKind>& vegetableKinds();

}  // namespace tb
