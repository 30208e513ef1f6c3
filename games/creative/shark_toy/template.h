#pragma once
// The shark toy as a template the hub spawns at the origin: its camera and
// light looking at the animals' place (-300, 0, 0), the table, the click and
// snap sounds, the bite counter, the bite picture and the animal buttons.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template sharkToyTemplate(std::string name);

}  // namespace tb
