#include "engine/assets/menu_icon.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/font.h"
#include "engine/assets/pictures.h"

namespace tb {
namespace {

Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, 1.0f}; }

struct IconLayout {
    float size, margin, radius;
    Rect tile, picture;
    bool titled;
};

IconLayout layoutOf(int sizeIn, bool titled) {
    IconLayout l;
    l.size = static_cast<float>(std::max(sizeIn, 16));
    const float s = l.size;
    l.margin = s * 0.04f;
    l.radius = s * 0.2f;
    l.tile = {l.margin, l.margin, s - 2 * l.margin, s - 2 * l.margin};
    l.titled = titled;
    const float side = titled ? s * 0.56f : s * 0.66f;
    l.picture = Rect::fromCenterSize({s * 0.5f, titled ? s * 0.585f : s * 0.5f}, {side, side});
    return l;
}

// The tile with its shadow and sheen, and the title.
void paintTile(ShapeCanvas& icon, const IconLayout& l, Color tile) {
    const float s = l.size;
    // The gradient with a white sheen growing towards the top (a fifth at
    // the top edge), in one pass.
    ShapePath body;
    body.roundedRect(l.tile, l.radius);
    const Color top = lerp(lerp(tile, Color::white(), 0.22f), Color::white(), 0.2f);
    icon.fill(body, Fill::linear(shade(tile, 0.8f), top));
    // The soft shadow goes under the tile afterwards: only the rim is painted.
    Rect shadow = l.tile;
    shadow.y -= s * 0.012f;
    icon.softRoundedRect(shadow, l.radius, s * 0.014f, Color{0, 0, 0, 0.2f}, true);
}

void paintTitle(ShapeCanvas& icon, const IconLayout& l, std::string_view title) {
    if (!l.titled) return;
    const float s = l.size;
    Font& font = Font::get(FontStyle::Bold);
    const float maxWidth = l.tile.width * 0.86f;
    float px = s * 0.115f;
    const float width = font.measure(title, px).x;
    if (width > maxWidth) px *= maxWidth / width;
    const Vec2 centre{s * 0.5f, l.margin + s * 0.1f + font.ascent(px) * 0.36f};
    icon.text(title, {centre.x, centre.y - s * 0.008f}, px, Color{0, 0, 0, 0.24f});
    icon.text(title, centre, px, Color::white());
}

Texture finished(const ShapeCanvas& icon) {
    Texture t = icon.toTexture();
    t.mipmaps = false;
    return t;
}

}  // namespace

Texture menuIcon(const IconDrawing& drawing, std::string_view title, Color tile, int size) {
    const IconLayout l = layoutOf(size, !title.empty());
    const int side = static_cast<int>(l.size);
    ShapeCanvas icon(side, side);
    paintTile(icon, l, tile);
    if (drawing) {
        // The picture on a layer of its own, laid down twice: its silhouette
        // as a soft shadow just below, then itself.
        // The layer leaves room for drawings that reach a little past their square.
        const float room = l.picture.width * 0.08f;
        const int layerSide = static_cast<int>(std::ceil(l.picture.width + 2 * room));
        ShapeCanvas picture(layerSide, layerSide);
        picture.setFrame({room, room, l.picture.width, l.picture.height});
        drawing(picture);
        const Vec2 at{std::round(l.picture.x - room), std::round(l.picture.y - room)};
        icon.layer(picture, at + Vec2{0.0f, -std::round(l.size * 0.016f)}, Color{0, 0, 0, 0.22f}, true);
        icon.layer(picture, at, Color::white(), false);
    }
    paintTitle(icon, l, title);
    return finished(icon);
}

Texture menuIcon(std::span<const Vec2> glyph, std::string_view title, Color tile, int size) {
    return menuIcon(
        [&](ShapeCanvas& c) {
            // Outlines fit the unit square around the origin.
            std::vector<Vec2> points;
            points.reserve(glyph.size());
            for (Vec2 p : glyph) points.push_back(Vec2{50.0f, 50.0f} + p * 100.0f);
            ShapePath path;
            path.polygon(points);
            c.fill(path, Color::white());
        },
        title, tile, size);
}

Texture menuIcon(const Texture& glyph, std::string_view title, Color tile, int size) {
    const IconLayout l = layoutOf(size, !title.empty());
    const int side = static_cast<int>(l.size);
    ShapeCanvas icon(side, side);
    paintTile(icon, l, tile);
    paintTitle(icon, l, title);
    Texture t = finished(icon);
    // Fit the picture inside the square area, keeping its proportions; the
    // shadow pass tints it dark, the second keeps its colours.
    const float gw = static_cast<float>(glyph.width()), gh = static_cast<float>(glyph.height());
    const float k = std::min(l.picture.width / gw, l.picture.height / gh);
    Rect fitted = Rect::fromCenterSize(l.picture.center(), {gw * k, gh * k});
    Rect shadow = fitted;
    shadow.y -= l.size * 0.014f;
    paintPicture(t, glyph, shadow, Color{0, 0, 0, 0.2f});
    paintPicture(t, glyph, fitted, Color::white());
    t.apply();
    return t;
}

}  // namespace tb
