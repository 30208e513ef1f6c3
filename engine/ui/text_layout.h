#pragma once
// Breaking text into lines and placing its glyphs, in pixels at one font
// size. Texts and the toast share it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/font.h"
#include "engine/math/rect.h"
#include "engine/ui/text_anchor.h"

namespace tb {

struct TextLayoutOptions {
    float pixelSize = 40.0f;
    FontStyle style = FontStyle::Regular;
    float lineSpacing = 1.0f;     // times the font's line height
    // Lines longer than this break between words (a word longer than a
    // whole line breaks between letters); 0 or below: no wrapping.
    float wrapWidth = 0.0f;
};

struct TextLine {
    std::u32string text;  // without the spaces at the break
    float width = 0.0f;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float ascent = 0.0f;       // above the first baseline
    float descent = 0.0f;      // below the last baseline (negative)
    float lineAdvance = 0.0f;  // baseline to baseline

    float width() const;
    // From the top of the first line to the bottom of line `count` - 1
    // (all lines by default).
    float height(std::size_t count) const;
    float height() const { return height(lines.size()); }
};

// Lines of `utf8` ("\n" starts a new line).
TextLayout layoutText(std::string_view utf8, const TextLayoutOptions& options);

// A glyph of a laid-out text: its box in pixels measured from the top-left
// of the text's box (x right, y up, so y is at most 0), and its atlas.
struct PlacedGlyph {
    Rect pixels;
    Rect uv;
    const Texture* atlas = nullptr;
};

// Places the first `lineCount` lines inside a box of `boxSize` pixels by
// `alignment` and calls `emit` for every glyph with ink.
void placeGlyphs(const TextLayout& layout, std::size_t lineCount, Vec2 boxSize, TextAnchor alignment,
                 const TextLayoutOptions& options, const std::function<void(const PlacedGlyph&)>& emit);

}  // namespace tb
