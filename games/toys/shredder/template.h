#pragma once
// The shredder as a template the hub spawns at the origin: the machine with
// its toothed mouth and glowing tint, the belt, the five objects that can
// be shredded, the motor and grinding sounds, and on the game's canvas the
// count of objects shredded and a hint to swipe.
#include <string>

#include "engine/core/template.h"

namespace tb {

struct ShredderThing;

Template shredderTemplate(std::string name);
// One object on the belt: moveObject on it, its clipping plane as its
// first child (with the sparks and shreds), its look after.
Template shredderThingTemplate(const ShredderThing& thing);

}  // namespace tb
