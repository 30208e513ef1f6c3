/*
 * Lays out a label's string inside its rectangle and emits a textured quad for each visible glyph.
 * The font size is settled first, fixed or by best fit, then the string is broken into lines, cut
 * to the height and placed. Drawing does this in screen pixels and divides by the scale to get
 * back to canvas units, while the size queries measure at a scale of 1. Nothing is cached: each
 * query and each draw works from the current fields, so no order of calls is needed.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace tb {

Text::Text() {
    color = {0.196f, 0.196f, 0.196f, 1.0f};
    raycastTarget = false;
}

void Text::reflect(Reflection<Text>& r) {
    Graphic::reflect(r);
    r.field("text", &Text::text);
    r.field("fontSize", &Text::fontSize);
    r.field("bold", &Text::bold);
    r.field("alignment", &Text::alignment);
    r.field("horizontalOverflow", &Text::horizontalOverflow);
    r.field("verticalOverflow", &Text::verticalOverflow);
    r.field("lineSpacing", &Text::lineSpacing);
    r.field("resizeTextForBestFit", &Text::resizeTextForBestFit);
    r.field("resizeTextMinSize", &Text::resizeTextMinSize);
    r.field("resizeTextMaxSize", &Text::resizeTextMaxSize);
    r.property<Text, int>("shownFontSize", &Text::shownFontSize);
    r.property<Text, Vec2>("preferredSize", &Text::preferredSize);
}

TextLayoutOptions Text::options(float pixelSize, float wrapWidth) const {
    TextLayoutOptions o;
    o.pixelSize = pixelSize;
    o.style = bold ? FontStyle::Bold : FontStyle::Regular;
    o.lineSpacing = lineSpacing;
    // A wrap width of 0 means no wrapping to the layout, so a rectangle with no width gets 0.001
    // instead and breaks after each letter.
    o.wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(wrapWidth, 1e-3f) : 0.0f;
    return o;
}

std::size_t Text::visibleLines(const TextLayout& layout, float boxHeight) const {
    if (verticalOverflow == VerticalWrapMode::Overflow) return layout.lines.size();
    // Counts whole lines only. With line heights adding up to 40, 90 and 140, a box of 100 shows
    // two; a box lower than the first line shows none.
    std::size_t n = 0;
    while (n < layout.lines.size() && layout.height(n + 1) <= boxHeight + 1e-3f) ++n;
    return n;
}

// The largest whole size in canvas units whose lines fit the rectangle,
// measured at the on-screen pixel size.
float Text::fittedSize(float pixelScale) const {
    if (!resizeTextForBestFit) return static_cast<float>(fontSize);
    const Vec2 box = rectTransform().size() * pixelScale;
    auto fits = [&](int size) {
        const TextLayout l = layoutText(text, options(static_cast<float>(size) * pixelScale, box.x));
        // In Wrap mode the width test catches a single letter too wide for the box; longer runs
        // have already been broken.
        return l.height() <= box.y + 1e-3f && (horizontalOverflow == HorizontalWrapMode::Overflow || l.width() <= box.x + 1e-3f);
    };
    int lo = std::max(resizeTextMinSize, 1), hi = std::max(resizeTextMaxSize, lo);
    // Even the smallest size may be too big; it is used anyway and the surplus lines are left to
    // visibleLines.
    if (!fits(lo)) return static_cast<float>(lo);
    while (lo < hi) {
        // Rounding up keeps the search moving: with lo 10 and hi 11, rounding down would try 10
        // forever.
        const int mid = (lo + hi + 1) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    return static_cast<float>(lo);
}

int Text::shownFontSize() const { return static_cast<int>(fittedSize(1.0f)); }

TextLayout Text::layout() const {
    return layoutText(text, options(fittedSize(1.0f), rectTransform().size().x));
}

Vec2 Text::preferredSize() const {
    const float size = static_cast<float>(fontSize);
    TextLayoutOptions unwrapped = options(size, 0.0f);
    // Set again because options() turns 0 into a tiny width in Wrap mode.
    unwrapped.wrapWidth = 0.0f;
    const float width = layoutText(text, unwrapped).width();
    const float height = layoutText(text, options(size, rectTransform().size().x)).height();
    return {width, height};
}

void Text::populate(OverlayList& out, const GraphicDraw& draw) {
    if (text.empty()) return;
    const float scale = draw.pixelScale > 0.0f ? draw.pixelScale : 1.0f;
    const Rect r = rectTransform().rect();
    const Vec2 box = r.size() * scale;
    // fittedSize answers in canvas units, so a size of 40 at scale 1.5 is laid out at 60 pixels.
    const TextLayoutOptions o = options(fittedSize(scale) * scale, box.x);
    const TextLayout l = layoutText(text, o);
    const std::size_t shown = visibleLines(l, box.y);
    const Vec2 topLeft{r.xMin(), r.yMax()};
    const Color c = drawnColor();
    // Unrotated text lands on whole pixels so the atlas maps one to one.
    const bool axisAligned = draw.localToScreen.m[1] == 0.0f && draw.localToScreen.m[4] == 0.0f;
    placeGlyphs(l, shown, box, alignment, o, [&](const PlacedGlyph& g) {
        auto local = [&](float x, float y) { return topLeft + Vec2{x, y} / scale; };
        OverlayQuad q = draw.quad({local(g.pixels.xMin(), g.pixels.yMin()), local(g.pixels.xMax(), g.pixels.yMin()),
                                   local(g.pixels.xMax(), g.pixels.yMax()), local(g.pixels.xMin(), g.pixels.yMax())},
                                  {g.uv.min(), Vec2{g.uv.xMax(), g.uv.yMin()}, g.uv.max(), Vec2{g.uv.xMin(), g.uv.yMax()}},
                                  c, g.atlas);
        if (axisAligned) {
            // One shift moves all four corners, so the glyph keeps its size; rounding each corner
            // by itself could stretch it by a pixel.
            const Vec2 snap = Vec2{std::round(q.corners[0].x), std::round(q.corners[0].y)} - q.corners[0];
            for (Vec2& corner : q.corners) corner += snap;
        }
        out.push_back(q);
    });
}

}  // namespace tb
