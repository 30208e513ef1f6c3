#pragma once
// A label. The font size is in canvas units; glyphs are baked at the size
// they are shown on screen and placed on whole pixels, so text stays crisp
// at every scale factor. Long lines wrap between words (or run past the
// rectangle with horizontalOverflow = Overflow); lines below the rectangle
// are cut unless verticalOverflow = Overflow; best fit shrinks the size,
// between resizeTextMinSize and resizeTextMaxSize, until the text fits.
#include <string>

#include "engine/assets/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/text_layout.h"

namespace tb {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public LayoutSizeSource {
public:
    std::string text;
    int fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    Text();
    explicit Text(std::string s) : Text() { text = std::move(s); }

    static void reflect(Reflection<Text>& r);

    // The size actually used in the last layout (the best fit, or fontSize).
    int shownFontSize() const;
    // The lines as laid out in the rectangle at the shown size (canvas units).
    TextLayout layout() const;
    // Width of the longest unwrapped line and height of the wrapped text.
    Vec2 preferredSize() const override;

    void populate(OverlayList& out, const GraphicDraw& draw) override;

private:
    TextLayoutOptions options(float pixelSize, float wrapWidth) const;
    // Lines of the layout that are drawn (all, or those that fit the height).
    std::size_t visibleLines(const TextLayout& layout, float boxHeight) const;
    float fittedSize(float pixelScale) const;
};

}  // namespace tb
