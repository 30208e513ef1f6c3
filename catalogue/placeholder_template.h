#pragma once
// The scene of a game that is not built yet: its icon, its title and
// "coming soon" on a calm background, with its own camera.
#include <string>

#include "engine/core/template.h"
#include "engine/math/color.h"

namespace tb {

Template placeholderTemplate(std::string name, std::string title, std::string icon, Color tile);

}  // namespace tb
