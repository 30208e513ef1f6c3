#pragma once
// The marbles toy as a template the hub spawns at the origin: a sandy board
// seen from above with a chalk ring, six glass marbles inside it, the
// shooter on its spot below the ring, the aim line, the power bar and the
// count of marbles still in the ring.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template marblesTemplate(std::string name);

}  // namespace tb
