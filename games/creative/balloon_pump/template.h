#pragma once
// The balloon pump as a template the hub spawns at the origin: a flat
// camera over a room, the pump with its handle, the hose and nozzle, the
// balloon shapes, the three sounds, the burst and the hint.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template balloonPumpingTemplate(std::string name);

}  // namespace tb
