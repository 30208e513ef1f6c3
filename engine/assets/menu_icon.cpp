/*
 * Paints a menu icon in layers, back to front: tile shadow, tile, sheen, glyph shadow, glyph, then
 * the title with its own shadow. Both public overloads share that sequence and differ in the
 * callback that paints the glyph, which is called before iconWith returns, so it may capture the
 * arguments by reference. Measures are fractions of the icon's side, so the design scales with the
 * size.
 */
#include "engine/assets/menu_icon.h"

#include <algorithm>
#include <functional>

#include "engine/assets/font.h"
#include "engine/assets/pictures.h"

namespace tb {
namespace {

Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, 1.0f}; }

// Draws everything but the glyph, then the glyph through `paintGlyph(area)`
// (twice: once as its shadow, once in white).
Texture iconWith(std::string_view title, Color tile, int sizeIn,
                 const std::function<void(Texture&, const Rect&, Color)>& paintGlyph) {
    const int size = std::max(sizeIn, 16);
    const float s = static_cast<float>(size);
    Texture icon(size, size, Color32{255, 255, 255, 0});
    // At 256 pixels the margin is 10.24 and the corner radius 51.2.
    const float margin = s * 0.04f, radius = s * 0.2f;
    const Rect tileRect{margin, margin, s - 2 * margin, s - 2 * margin};

    // A soft shadow below the tile, then the tile, then a sheen over its top.
    for (int i = 3; i >= 1; --i) {
        // Largest first, growing by about 4.6, 3.1 and 1.5 pixels at size 256. The faint layers
        // overlap, so the shadow is darkest next to the tile.
        const float grow = s * 0.006f * static_cast<float>(i);
        const Rect r{tileRect.x - grow, tileRect.y - grow - s * 0.012f, tileRect.width + 2 * grow, tileRect.height + 2 * grow};
        paintRoundedRect(icon, r, radius + grow, Color{0, 0, 0, 0.07f});
    }
    paintRoundedRect(icon, tileRect, radius, Fill::linear(shade(tile, 0.8f), lerp(tile, Color::white(), 0.22f)));
    paintRoundedRect(icon, tileRect, radius, Fill::linear(Color{1, 1, 1, 0}, Color{1, 1, 1, 0.2f}));

    const bool titled = !title.empty();
    // Without a title the glyph is larger and centred; with one it shrinks and moves up to make
    // room.
    const float glyphSide = titled ? s * 0.5f : s * 0.62f;
    const Vec2 glyphCentre{s * 0.5f, titled ? s * 0.58f : s * 0.5f};
    const Rect glyphArea = Rect::fromCenterSize(glyphCentre, {glyphSide, glyphSide});
    Rect shadowArea = glyphArea;
    // With y up, subtracting moves the shadow down.
    shadowArea.y -= s * 0.014f;
    paintGlyph(icon, shadowArea, Color{0, 0, 0, 0.2f});
    paintGlyph(icon, glyphArea, Color::white());

    if (titled) {
        Font& font = Font::get(FontStyle::Bold);
        const float maxWidth = tileRect.width * 0.86f;
        float px = s * 0.115f;
        const float width = font.measure(title, px).x;
        // Advances and kerning grow linearly with the size, so one proportional step is enough: a
        // title 300 wide with 200 allowed gets two thirds of the size.
        if (width > maxWidth) px *= maxWidth / width;
        // Measured again, because the size may just have shrunk and the centring needs the final
        // width.
        const Vec2 pen{s * 0.5f - font.measure(title, px).x * 0.5f, margin + s * 0.1f};
        font.drawText(icon, title, {pen.x, pen.y - s * 0.008f}, px, Color32{0, 0, 0, 60});
        font.drawText(icon, title, pen, px, Color32{255, 255, 255, 255});
    }
    icon.mipmaps = true;
    icon.apply();
    return icon;
}

}  // namespace

Texture menuIcon(std::span<const Vec2> glyph, std::string_view title, Color tile, int size) {
    return iconWith(title, tile, size,
                    [&](Texture& t, const Rect& area, Color c) { paintOutline(t, glyph, area, c); });
}

Texture menuIcon(const Texture& glyph, std::string_view title, Color tile, int size) {
    return iconWith(title, tile, size, [&](Texture& t, const Rect& area, Color c) {
        // Fit the picture inside the square area, keeping its proportions.
        const float gw = static_cast<float>(glyph.width()), gh = static_cast<float>(glyph.height());
        // The tighter side decides: a 200 by 100 picture in a 128 pixel square gets k = 0.64 and
        // becomes 128 by 64.
        const float k = std::min(area.width / gw, area.height / gh);
        const Rect fitted = Rect::fromCenterSize(area.center(), {gw * k, gh * k});
        paintPicture(t, glyph, fitted, c);   // white keeps its colours; the shadow pass tints it dark
    });
}

}  // namespace tb
