#pragma once
// The crop harvest game as a template the hub spawns at the origin: the
// meadow, the harvester with its agent, cutter, engine sound and bursts, the
// three fields it may grow, the camera and light, and the driving hint.
#include <string>
#include <vector>

#include "engine/core/template.h"

namespace tb {

Template cropHarvestTemplate(std::string name);

// The fields a harvest may grow: wheat, corn and cabbages.
std::vector<Template> cropFieldTemplates();

}  // namespace tb
