#pragma once
// A menu icon: a rounded tile with a soft vertical gradient of `tile` (lighter
// at the top), a gentle sheen, a picture with a soft shadow in the upper part
// and the title in the bold face along the bottom, shrunk to fit the tile's
// width. The picture is square, `size` pixels a side, with a transparent
// margin around the tile. Icons are shown at about their own size, so they
// carry no mipmaps (which would cost more to build than the icon itself).
#include <functional>
#include <span>
#include <string_view>

#include "engine/assets/shape_canvas.h"
#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace tb {

// Draws the icon's picture in frame units: the square [0, 100]^2 is the
// picture's area on the tile (y up).
using IconDrawing = std::function<void(ShapeCanvas&)>;

Texture menuIcon(const IconDrawing& drawing, std::string_view title, Color tile, int size = 256);
// The picture is an outline (see outlines.h) filled white.
Texture menuIcon(std::span<const Vec2> glyph, std::string_view title, Color tile, int size = 256);
// The picture is a texture (its own colours kept), scaled to fit the area.
Texture menuIcon(const Texture& glyph, std::string_view title, Color tile, int size = 256);

}  // namespace tb
