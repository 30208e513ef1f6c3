#pragma once
// A menu icon: a rounded tile with a soft vertical gradient of `tile` (lighter
// at the top), a gentle highlight, a white glyph with a soft shadow in the
// upper part and the title in the bold face along the bottom, shrunk to fit
// the tile's width. The picture is square, `size` pixels a side, with a
// transparent margin around the tile.
#include <span>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace tb {

// The glyph is an outline (see outlines.h).
Texture menuIcon(std::span<const Vec2> glyph, std::string_view title, Color tile, int size = 256);
// The glyph is a picture (its own colours kept), scaled to fit the glyph area.
Texture menuIcon(const Texture& glyph, std::string_view title, Color tile, int size = 256);

}  // namespace tb
