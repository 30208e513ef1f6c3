#pragma once
// The axe-chopping game as a template the hub spawns at the origin: a grassy
// clearing seen from above and in front, five chopping blocks a log can
// stand on, the axe with its swing and its blade's trigger, the chop, miss
// and swing sounds, and the count of split logs on the game's canvas.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template axeChoppingTemplate(std::string name);

// A standing log (tagged "Stump") with two colliders: its trunk and its top.
Template axeLogTemplate();
// The two halves of a split log flying apart in a shower of chips.
Template axeSplitLogTemplate();
// The mark and the spray of earth where a swing struck the ground.
Template axeGroundHitTemplate();

}  // namespace tb
