#pragma once
// A game's palette of lit plastics, registered as materials in one go.
#include <span>
#include <string>

#include "engine/math/color.h"

namespace tb {

class Assets;

struct LitColour {
    const char* name;
    Color color;
    float specular;
};

// Registers a lit material `prefix` + name for every colour of `palette`.
void defineLitPalette(Assets& registry, const std::string& prefix, std::span<const LitColour> palette);

}  // namespace tb
