#pragma once
// The mist wiping game as a template the hub spawns at the origin: its own
// flat camera, a picture in a window frame behind a misted pane, the
// wiping sound and droplets, the reward, the restart button and a button
// per picture.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template mistRemovalTemplate(std::string name);

}  // namespace tb
