#pragma once
// The cutting machines as a template the hub spawns at the origin: the gold
// machine (three ingots and a rising saw) and the metal machine (four bars
// and a falling guillotine), one shown at a time by the tabs at the top,
// each with its hold-to-cut button, its bins and its sounds.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template cuttingMachinesTemplate(std::string name);

}  // namespace tb
