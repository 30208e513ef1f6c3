#pragma once
// The pencil sharpener as a template the hub spawns at the origin: its
// camera and light over a desk, the sharpener with its circling gesture and
// axis marker, the pencil in its holder, the in and out places, the
// shavings, the scraping sounds, the counter and the hint.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template pencilSharpenerTemplate(std::string name);

// A curled shaving that falls from the sharpener and clears itself away.
Template pencilShavingTemplate();

}  // namespace tb
