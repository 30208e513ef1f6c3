/*
 * Breaks UTF-8 text into measured lines, then walks those lines to give each glyph its box. Layout
 * splits the text at newlines, fills lines word by word and stores each line with its width.
 * Placement uses those widths and the font's metrics to align the block, so it needs the same
 * options the layout was made with. Both passes add up advances and kerning in the same way; if
 * one changes, the other must follow or alignment drifts.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

namespace tb {
namespace {

float widthOf(Font& font, std::u32string_view text, float size) {
    float w = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        w += font.advance(text[i], size);
        if (i + 1 < text.size()) w += font.kerning(text[i], text[i + 1], size);
    }
    return w;
}

// The result is a view into the caller's characters, so it must not outlive them.
std::u32string_view trimmedRight(std::u32string_view s) {
    while (!s.empty() && s.back() == U' ') s.remove_suffix(1);
    return s;
}

void pushLine(TextLayout& out, Font& font, std::u32string_view text, float size) {
    // Trailing spaces go before measuring, otherwise centred and right-aligned lines would sit too
    // far left.
    const std::u32string_view kept = trimmedRight(text);
    out.lines.push_back({std::u32string(kept), widthOf(font, kept, size)});
}

// Greedy filling: as many words as fit on each line.
void wrapParagraph(TextLayout& out, Font& font, std::u32string_view paragraph, const TextLayoutOptions& o) {
    if (o.wrapWidth <= 0.0f) {
        pushLine(out, font, paragraph, o.pixelSize);
        return;
    }
    std::u32string line;
    std::size_t i = 0;
    const std::size_t n = paragraph.size();
    bool any = false;
    while (i < n) {
        // The next word and the spaces before it.
        std::size_t wordStart = i;
        while (wordStart < n && paragraph[wordStart] == U' ') ++wordStart;
        std::size_t wordEnd = wordStart;
        while (wordEnd < n && paragraph[wordEnd] != U' ') ++wordEnd;
        const std::u32string_view spaces = paragraph.substr(i, wordStart - i);
        const std::u32string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
        std::u32string candidate = line;
        candidate.append(spaces);
        candidate.append(word);
        // An empty line takes the word however wide it is, and the loop below cuts it up. Spaces
        // at the end do not count towards the limit, and those before a word that moves down are
        // dropped.
        if (line.empty() || widthOf(font, trimmedRight(candidate), o.pixelSize) <= o.wrapWidth) {
            line = std::move(candidate);
        } else {
            pushLine(out, font, line, o.pixelSize);
            any = true;
            line.assign(word);
        }
        // A word wider than a whole line breaks between letters.
        while (widthOf(font, line, o.pixelSize) > o.wrapWidth && line.size() > 1) {
            // At least one letter is taken each time, so the loop ends even when no letter fits.
            // With letters 10 wide and a limit of 35, "abcdefgh" gives "abc" and "def", and "gh"
            // stays in the line for the next word to join.
            std::size_t fit = 1;
            while (fit < line.size() && widthOf(font, std::u32string_view(line).substr(0, fit + 1), o.pixelSize) <= o.wrapWidth)
                ++fit;
            pushLine(out, font, std::u32string_view(line).substr(0, fit), o.pixelSize);
            any = true;
            line.erase(0, fit);
        }
        i = wordEnd;
    }
    // An empty paragraph still gets its line, so blank lines keep their height. Once something was
    // pushed, an empty remainder adds nothing.
    if (!line.empty() || !any) pushLine(out, font, line, o.pixelSize);
}

}  // namespace

float TextLayout::width() const {
    float w = 0.0f;
    for (const TextLine& line : lines) w = std::max(w, line.width);
    return w;
}

float TextLayout::height(std::size_t count) const {
    if (count == 0) return 0.0f;
    return ascent - descent + lineAdvance * static_cast<float>(count - 1);
}

TextLayout layoutText(std::string_view utf8, const TextLayoutOptions& options) {
    Font& font = Font::get(options.style);
    TextLayout out;
    out.ascent = font.ascent(options.pixelSize);
    out.descent = font.descent(options.pixelSize);
    out.lineAdvance = font.lineHeight(options.pixelSize) * options.lineSpacing;
    const std::u32string text = decodeUtf8(utf8);
    std::size_t start = 0;
    while (true) {
        // Text ending in a newline gives a last empty line, and empty text gives one empty line.
        const std::size_t end = text.find(U'\n', start);
        std::u32string_view paragraph = std::u32string_view(text).substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
        // Text with "\r\n" line ends would otherwise keep the "\r" as a character to measure and
        // draw.
        if (!paragraph.empty() && paragraph.back() == U'\r') paragraph.remove_suffix(1);
        wrapParagraph(out, font, paragraph, options);
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
    return out;
}

void placeGlyphs(const TextLayout& layout, std::size_t lineCount, Vec2 boxSize, TextAnchor alignment,
                 const TextLayoutOptions& options, const std::function<void(const PlacedGlyph&)>& emit) {
    Font& font = Font::get(options.style);
    lineCount = std::min(lineCount, layout.lines.size());
    // The spare height is shared out by the alignment: a 40 high text in a 100 high box starts at
    // 0, -30 or -60. Text taller than the box gives a positive start for middle and lower
    // alignment, so it sticks out above.
    const float top = -(boxSize.y - layout.height(lineCount)) * verticalFractionFromTop(alignment);
    float baseline = top - layout.ascent;
    for (std::size_t l = 0; l < lineCount; ++l) {
        const TextLine& line = layout.lines[l];
        float pen = (boxSize.x - line.width) * horizontalFraction(alignment);
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            const char32_t c = line.text[i];
            GlyphQuad quad;
            const Texture* atlas = nullptr;
            if (font.glyph(c, options.pixelSize, quad, atlas)) {
                PlacedGlyph g;
                g.pixels = {pen + quad.pixels.x, baseline + quad.pixels.y, quad.pixels.width, quad.pixels.height};
                g.uv = quad.uv;
                g.atlas = atlas;
                emit(g);
            }
            // The pen moves on even when nothing was emitted, which is how spaces leave their gap.
            pen += font.advance(c, options.pixelSize);
            if (i + 1 < line.text.size()) pen += font.kerning(c, line.text[i + 1], options.pixelSize);
        }
        baseline -= layout.lineAdvance;
    }
}

}  // namespace tb
