#pragma once
// Text: the app's two faces (DejaVu Sans regular and bold) read with
// stb_truetype. Glyphs are baked on demand into shared atlas pages (white
// pixels whose alpha is the coverage, so a quad's colour tints them);
// requested sizes are rounded to a few baked sizes so text stays crisp
// without one bake per size. A face whose file is missing draws nothing but
// still measures plausibly, so layout never breaks.
//
// Units: pixels, y up, the pen on the baseline. ascent() is positive (above
// the baseline), descent() negative (below it).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace tb {

enum class FontStyle { Regular, Bold };

// One baked glyph placed at a pen position: `pixels` is relative to the pen
// (y up, already scaled to the requested size); `uv` is its rectangle in
// the atlas page (0..1, v = 0 at the bottom).
struct GlyphQuad {
    Rect pixels;
    Rect uv;
};

class Font {
public:
    // The shared face of a style, loaded once from the system fonts folder.
    static Font& get(FontStyle style = FontStyle::Regular);

    // A face read from a TrueType file; a missing or unreadable file gives
    // a face that is not loaded() (it measures with fixed proportions).
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool loaded() const;

    float ascent(float pixelSize) const;
    float descent(float pixelSize) const;
    // Baseline-to-baseline distance (ascent - descent + line gap).
    float lineHeight(float pixelSize) const;
    // How far the pen moves after `c` (no kerning).
    float advance(char32_t c, float pixelSize) const;
    // Extra pen movement between `left` and `right` (usually 0 or negative).
    float kerning(char32_t left, char32_t right, float pixelSize) const;

    // The glyph of `c` at `pixelSize` from the atlas, baking it on first use.
    // False (and `out`, `atlas` untouched) when it has no ink to draw: a
    // space, a control character, or a face that is not loaded. The atlas
    // page stays valid for the font's lifetime; it is marked for upload
    // whenever a new glyph lands in it.
    bool glyph(char32_t c, float pixelSize, GlyphQuad& out, const Texture*& atlas);

    // Width (advances plus kerning) and height (ascent - descent) of one
    // line of UTF-8 text; line breaks are not interpreted.
    Vec2 measure(std::string_view utf8, float pixelSize) const;

    // Rasterises one line straight into `target` at the exact size, blending
    // `color` over what is there; `baselineStart` is the pen's start in the
    // target's pixels (y up). Nothing happens for a face that is not loaded.
    void drawText(Texture& target, std::string_view utf8, Vec2 baselineStart, float pixelSize,
                  Color32 color) const;

    // The atlas pages baked so far (for inspection and tests).
    std::size_t atlasPageCount() const;
    const Texture* atlasPage(std::size_t index) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// UTF-8 to code points; every invalid, overlong, surrogate or truncated
// sequence gives one U+FFFD and decoding goes on at the next byte.
std::u32string decodeUtf8(std::string_view utf8);

}  // namespace tb
