#pragma once
// The utensil shredder as a template the hub spawns at the origin: a kitchen
// table, the shredding machine with its mouth, its teeth and a glass front,
// three spots for utensils, the four utensils with their shredding
// animation and effect, and the count on the game's canvas.
#include <string>

#include "engine/core/template.h"

namespace tb {

struct UtensilKind;

Template utensilShredderTemplate(std::string name);
// One utensil (tagged "utensil"): hidden shreds with their animation as its
// first child, a hidden grinding effect as its second.
Template utensilTemplate(const UtensilKind& kind);

}  // namespace tb
