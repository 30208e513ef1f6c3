#pragma once
// The nine toy figures that stand under the press, built from primitives:
// elephant, car, duck, chick, tractor, dog, baby penguin, baby horse and
// tortoise. Each copy's root carries the collider tagged "toy" and stands
// with its local z axis up (its parent is turned so), so the press flattens
// it by its z scale; its first child is the body, whose colour leads the
// squashed layers.
#include <vector>

#include "engine/core/template.h"

namespace tb {

std::vector<Template> pressToyTemplates();

// Every toy is this tall (world units): the press head meets it at y = 35.
inline constexpr float kPressToyHeight = 5.0f;

}  // namespace tb
