#pragma once
// The stapler toy as a template the hub spawns at the origin: a desk, a
// stapler with its press animation, the sheets that slide in and away, the
// click and the counter.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template staplerTemplate(std::string name);

// One sheet: two pages (the top one and the one under it, both tinted),
// the hidden staple and the slide in and out.
Template staplerSheetTemplate();

}  // namespace tb
