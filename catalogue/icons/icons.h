#pragma once
// The drawings on the menu icons: one per game, each showing its game at a
// glance, in colours of its own. Drawn in frame units on the square
// [0, 100]^2 (see menu_icon.h), registered by a short name.
#include <span>
#include <string_view>

#include "engine/assets/menu_icon.h"

namespace tb {

// Empty for an unknown name (the tile and title alone).
IconDrawing iconDrawing(std::string_view name);
// Every name, in a stable order.
std::span<const std::string_view> iconDrawingNames();

}  // namespace tb
