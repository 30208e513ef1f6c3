#pragma once
// The nail hammering game as a template the hub spawns at the origin: the
// plank with its nail spots, the hammer with its two poses, the camera and
// light, the effects, the sounds and the counter card.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template nailHammeringTemplate(std::string name);

// One nail: a steel head and shank, tagged "nail", its origin under the head.
Template nailTemplate();

}  // namespace tb
