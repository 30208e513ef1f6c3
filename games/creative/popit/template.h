#pragma once
// The pop-it game's scene: the sixteen silicone toys (one shown at a time),
// the shape buttons, the flip button, and its own camera.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template popItTemplate(std::string name);

}  // namespace tb
