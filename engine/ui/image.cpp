/*
 * Turns a sprite, or a plain colour, into overlay quads, whole, nine-sliced or partly filled.
 * populate fetches a named sprite if none is set, fits the rectangle to the sprite's aspect where
 * asked, then hands it to the routine for the image's type. Those routines end in addRect or
 * addTriangle, which drop empty shapes, so callers need not test for them. covers answers
 * separately whether the image hides a screen area, running its cheap tests before it touches the
 * sprite.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace tb {
namespace {

// The sprite's rectangle in texture coordinates (the whole 0..1 square without one).
Rect uvRectOf(const Sprite* sprite) {
    // A sprite without a texture is treated like no sprite, as there is no size to divide by.
    if (!sprite || !sprite->texture) return {0, 0, 1, 1};
    const float w = static_cast<float>(sprite->texture->width());
    const float h = static_cast<float>(sprite->texture->height());
    // Pixels become fractions of the texture: x 64 and width 32 in a texture 256 wide give 0.25
    // and 0.125.
    return {sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h};
}

// A point of the rectangle and the matching point of the uv rectangle.
Vec2 uvAt(const Rect& r, const Rect& uv, Vec2 p) {
    // A rectangle with no width has no fraction to compute, so its points take the left edge of
    // the uv rectangle instead of dividing by zero.
    const float fx = r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f;
    const float fy = r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f;
    return {uv.x + fx * uv.width, uv.y + fy * uv.height};
}

void addRect(OverlayList& out, const GraphicDraw& draw, const Rect& r, const Rect& uv, Color color,
             const Texture* texture) {
    // Nine-slicing relies on this to leave out cells whose border is zero.
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    out.push_back(draw.quad({r.min(), Vec2{r.xMax(), r.yMin()}, r.max(), Vec2{r.xMin(), r.yMax()}},
                            {uv.min(), Vec2{uv.xMax(), uv.yMin()}, uv.max(), Vec2{uv.xMin(), uv.yMax()}}, color,
                            texture));
}

// A triangle as a quad whose last corner repeats the third, wound counter-clockwise.
void addTriangle(OverlayList& out, const GraphicDraw& draw, const Rect& r, const Rect& uv, Vec2 a, Vec2 b, Vec2 c,
                 Color color, const Texture* texture) {
    // A negative cross product means a, b, c run clockwise, as they do in a clockwise radial fill;
    // swapping two corners restores the winding.
    if (cross(b - a, c - a) < 0.0f) std::swap(b, c);
    if (cross(b - a, c - a) == 0.0f) return;
    // Each uv comes from the point's place in the full rectangle, so the triangle shows its own
    // part of the picture, undistorted.
    out.push_back(draw.quad({a, b, c, c}, {uvAt(r, uv, a), uvAt(r, uv, b), uvAt(r, uv, c), uvAt(r, uv, c)}, color,
                            texture));
}

// Degrees in [0, 360).
float wrap360(float degrees) { return normalizeAngle360(degrees); }

}  // namespace

void Image::reflect(Reflection<Image>& r) {
    Graphic::reflect(r);
    // Reads the loaded sprite's name, or the requested asset name while none is loaded.
    r.property<Image, std::string>("sprite", [](const Image& i) { return i.sprite ? i.sprite->name : i.spriteAsset; });
    r.field("type", &Image::type);
    r.field("fillMethod", &Image::fillMethod);
    r.field("fillOrigin", &Image::fillOrigin);
    r.field("fillClockwise", &Image::fillClockwise);
    r.field("fillAmount", &Image::fillAmount);
    r.field("preserveAspect", &Image::preserveAspect);
    r.field("fillCenter", &Image::fillCenter);
    r.field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
    r.method("setNativeSize", &Image::setNativeSize);
}

void Image::setNativeSize() {
    if (!sprite || sprite->pixelsPerUnit <= 0.0f) return;
    const Canvas* canvas = rootCanvasOf(object());
    const float reference = canvas ? canvas->referencePixelsPerUnit : 100.0f;
    // With a reference of 100 and a sprite at 50 pixels per unit, each pixel takes 2 units, so a
    // sprite 64 pixels wide becomes 128 units wide.
    const float unitsPerPixel = reference / sprite->pixelsPerUnit;
    RectTransform& rt = rectTransform();
    rt.setSizeWithCurrentAnchors(RectAxis::Horizontal, sprite->rect.width * unitsPerPixel);
    rt.setSizeWithCurrentAnchors(RectAxis::Vertical, sprite->rect.height * unitsPerPixel);
}

Rect Image::drawnRect() const {
    const RectTransform& rt = rectTransform();
    Rect r = rt.rect();
    // The height tests also protect the two divisions below.
    if (!preserveAspect || type == ImageType::Sliced || !sprite || sprite->rect.height <= 0.0f || r.height <= 0.0f)
        return r;
    const float spriteAspect = sprite->rect.width / sprite->rect.height;
    const float rectAspect = r.width / r.height;
    // The side that would overflow decides: a square sprite in a 200 by 100 rectangle has aspect 1
    // against 2, so the height stays and the width becomes 100.
    if (spriteAspect > rectAspect) {
        const float h = r.width / spriteAspect;
        r.y += (r.height - h) * rt.pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteAspect;
        // The pivot shares out the spare width: 0 keeps the picture at the left, 1 at the right,
        // and 0.5 with 100 spare moves it 50.
        r.x += (r.width - w) * rt.pivot.x;
        r.width = w;
    }
    return r;
}

void Image::populate(OverlayList& out, const GraphicDraw& draw) {
    // Must come before drawnRect, which needs the sprite for its aspect ratio. While the lookup
    // leaves `sprite` empty, each call tries again.
    if (!sprite && !spriteAsset.empty()) sprite = assets().sprite(spriteAsset);
    const Rect r = drawnRect();
    switch (type) {
        case ImageType::Simple: populateSimple(out, draw, r); break;
        case ImageType::Sliced: populateSliced(out, draw, r); break;
        case ImageType::Filled: populateFilled(out, draw, r); break;
    }
}

bool Image::covers(const GraphicDraw& draw, const Rect& screen) {
    if (drawnColor().a * draw.alpha < 1.0f) return false;
    if ((type == ImageType::Filled && fillAmount < 1.0f) || (type == ImageType::Sliced && !fillCenter)) return false;
    // An empty clip means unclipped; any other has to contain the whole screen area, or part of it
    // would stay undrawn.
    if (!draw.clip.empty() && (static_cast<float>(draw.clip.x) > screen.xMin() || static_cast<float>(draw.clip.y) > screen.yMin() ||
                               static_cast<float>(draw.clip.x + draw.clip.width) < screen.xMax() ||
                               static_cast<float>(draw.clip.y + draw.clip.height) < screen.yMax()))
        return false;
    const Rect r = drawnRect();
    const Vec2 lo = draw.toScreen(r.min()), hi = draw.toScreen(r.max());
    const Vec2 lowRight = draw.toScreen({r.xMax(), r.yMin()}), highLeft = draw.toScreen({r.xMin(), r.yMax()});
    constexpr float kSlack = 0.01f;   // pixels
    // A level bottom edge and a vertical left edge mean no turn or skew, so the lo and hi corners
    // alone bound the shape. A mirrored image passes here but fails the comparisons below.
    const bool upright = std::fabs(lowRight.y - lo.y) < kSlack && std::fabs(highLeft.x - lo.x) < kSlack;
    if (!(upright && lo.x <= screen.xMin() + kSlack && lo.y <= screen.yMin() + kSlack && hi.x >= screen.xMax() - kSlack &&
          hi.y >= screen.yMax() - kSlack))
        return false;
    // Last, as it may look at every pixel: the picture lets nothing through.
    if (!sprite && !spriteAsset.empty()) sprite = assets().sprite(spriteAsset);
    // Without a sprite the colour is all that is drawn, and its alpha has already passed.
    return !sprite || (sprite->texture && sprite->texture->opaque());
}

void Image::populateSimple(OverlayList& out, const GraphicDraw& draw, const Rect& r) const {
    addRect(out, draw, r, uvRectOf(sprite.get()), drawnColor(), sprite ? sprite->texture.get() : nullptr);
}

void Image::populateSliced(OverlayList& out, const GraphicDraw& draw, const Rect& r) const {
    const Sprite* s = sprite.get();
    // With no border on any side there is nothing to keep unstretched, so one quad does the job.
    if (!s || !s->texture || (s->borderLeft <= 0 && s->borderRight <= 0 && s->borderBottom <= 0 && s->borderTop <= 0)) {
        populateSimple(out, draw, r);
        return;
    }
    // Sprite pixels per canvas unit. At 100 over a reference of 100 with multiplier 2 this is 2,
    // so a border of 20 pixels is drawn 10 units wide. The floor on the multiplier keeps zero or
    // negative values out of the division.
    const float pixelsPerUnit =
        s->pixelsPerUnit / draw.referencePixelsPerUnit * std::max(pixelsPerUnitMultiplier, 1e-3f);
    const Vec4 borders = Vec4{s->borderLeft, s->borderBottom, s->borderRight, s->borderTop} / pixelsPerUnit;
    appendNineSlice(out, draw, r, *s, borders, drawnColor(), fillCenter);
}

void appendNineSlice(OverlayList& out, const GraphicDraw& draw, const Rect& r, const Sprite& s, Vec4 borders,
                     Color color, bool fillCenter) {
    if (!s.texture) return;
    float left = borders.x, bottom = borders.y, right = borders.z, top = borders.w;
    // Borders wider than the rectangle shrink together so they still meet.
    if (left + right > r.width && left + right > 0.0f) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the
        // middle column vanishes.
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0.0f) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    // The texture cuts use the sprite's own borders, not the drawn ones, so a shrunken border
    // still shows its whole strip of the picture.
    const float us[4] = {s.rect.x / tw, (s.rect.x + s.borderLeft) / tw, (s.rect.xMax() - s.borderRight) / tw,
                         s.rect.xMax() / tw};
    const float vs[4] = {s.rect.y / th, (s.rect.y + s.borderBottom) / th, (s.rect.yMax() - s.borderTop) / th,
                         s.rect.yMax() / th};
    // Four cut lines each way bound three columns and three rows, taken from the bottom left.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            addRect(out, draw, Rect::fromMinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}),
                    Rect::fromMinMax({us[col], vs[row]}, {us[col + 1], vs[row + 1]}), color, s.texture.get());
        }
}

void Image::populateFilled(OverlayList& out, const GraphicDraw& draw, const Rect& r) const {
    // A NaN or infinite amount counts as empty, which keeps it out of the geometry.
    const float amount = std::isfinite(fillAmount) ? clamp01(fillAmount) : 0.0f;
    if (amount <= 0.0f) return;
    const Rect uv = uvRectOf(sprite.get());
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    const Color c = drawnColor();
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect part = r;
        if (fillMethod == FillMethod::Horizontal) {
            part.width = r.width * amount;
            // Right and top fills move the strip to the far edge: 0.25 of a width of 200 is 50
            // wide and starts 150 in.
            if (fillOrigin == fill_origin::kRight) part.x = r.xMax() - part.width;
        } else {
            part.height = r.height * amount;
            if (fillOrigin == fill_origin::kTop) part.y = r.yMax() - part.height;
        }
        // The uv is cut at the same fractions, so filling uncovers the picture instead of
        // squeezing it.
        const Rect partUv = Rect::fromMinMax(uvAt(r, uv, part.min()), uvAt(r, uv, part.max()));
        addRect(out, draw, part, partUv, c, texture);
        return;
    }
    // Radial: the sweep is measured in the rectangle's own square-like space
    // (corners at 45 degrees), so each quarter of the amount fills one quadrant.
    static constexpr float kOriginAngle[4] = {270.0f, 0.0f, 90.0f, 180.0f};
    // Angles run counter-clockwise from the right, in the order of the radial origins: bottom,
    // right, top, left. An origin out of range is clamped to the nearest end of the table.
    const float start = kOriginAngle[std::clamp(fillOrigin, 0, 3)];
    const float sweep = amount * 360.0f;
    const float direction = fillClockwise ? -1.0f : 1.0f;
    // Finds where a ray from the centre meets the rectangle's edge. At 45 degrees both parts of d
    // are about 0.707, k is about 1.414, and unit is (1, 1), the top-right corner whatever the
    // rectangle's proportions.
    auto boundary = [&r](float degrees) {
        const float a = degrees * kDeg2Rad;
        const Vec2 d{std::cos(a), std::sin(a)};
        const float k = 1.0f / std::max(std::fabs(d.x), std::fabs(d.y));
        const Vec2 unit = d * k;  // on the square [-1, 1]^2
        return Vec2{r.x + (unit.x + 1.0f) * 0.5f * r.width, r.y + (unit.y + 1.0f) * 0.5f * r.height};
    };
    std::vector<float> along{0.0f};
    // The outline bends at the corners, so each corner inside the sweep must end one triangle and
    // begin the next, or a straight edge would cut it off. Clockwise from the bottom with amount
    // 0.5, the sweep is 180 and the corners at 45 and 135 fall inside, giving three triangles.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const float t = wrap360(direction * (corner - start));
        if (t > 0.0f && t < sweep) along.push_back(t);
    }
    // A clockwise sweep meets the corners in another order than the loop lists them. The sweep
    // itself can follow unsorted, since each kept value is below it.
    std::sort(along.begin(), along.end());
    along.push_back(sweep);
    const Vec2 centre = r.center();
    // Neighbouring stops share a boundary point, so the triangles form a fan round the centre
    // without gaps.
    for (std::size_t i = 0; i + 1 < along.size(); ++i)
        addTriangle(out, draw, r, uv, centre, boundary(start + direction * along[i]),
                    boundary(start + direction * along[i + 1]), c, texture);
}

}  // namespace tb
