#pragma once
// The bowling toy as a template the hub spawns at the origin: one lane with
// gutters, ten pins at its end and a pit behind them, the ball on the start
// line, the camera behind the ball, the rolling sound and the two counts.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template bowlingTemplate(std::string name);

}  // namespace tb
