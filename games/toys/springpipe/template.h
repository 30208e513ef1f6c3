#pragma once
// The spring pipe toy as a template the hub spawns at the origin: a ridged
// rainbow pipe hanging from a mount, a cap on its lower end, the creak and
// the camera looking at it.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template springPipeTemplate(std::string name);

}  // namespace tb
