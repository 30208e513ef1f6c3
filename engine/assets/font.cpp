/*
 * Turns a TrueType face into text metrics, cached atlas glyphs and text drawn straight into a
 * texture. The constructor either completes loading or leaves the face unloaded, and the other
 * methods branch on that flag. glyph() maps a character to a glyph index and a baked size, looks
 * the pair up in the cache, and on a miss rasterises it into the last atlas page with room.
 * drawText() bypasses cache and pages and rasterises at the exact size. Both, like the metrics,
 * convert font units through the same scale, so measured and drawn widths agree.
 */
#include "engine/assets/font.h"

#include "engine/assets/pictures.h"
#include "platform/log.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

namespace tb {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";
// Side of a square page. The atlas coordinates are divided by it, so every page must have this
// size.
constexpr int kPageSize = 1024;
constexpr int kPadding = 1;          // transparent border around each glyph (bilinear filtering)
constexpr int kLargestBake = 256;    // larger text is scaled up from this size

// Proportions of DejaVu Sans, used when the face could not be read.
constexpr float kFallbackAscent = 0.93f;
// Negative like the real descent, so ascent - descent gives 0.93 + 0.24 = 1.17 times the pixel
// size as the line height.
constexpr float kFallbackDescent = -0.24f;
constexpr float kFallbackAdvance = 0.6f;

// Requested sizes round up to a few baked sizes: exact for small text, in
// growing steps for large text, where one pixel of scaling is invisible.
int bakedSize(float pixelSize) {
    // Rounding up means a glyph is normally scaled down from its bake, not up. A request of 33.2
    // becomes 34, then (34 + 3) / 4 * 4 = 36; 70 becomes 72; 130 becomes 144; 300 stops at 256.
    const int s = static_cast<int>(std::ceil(pixelSize));
    if (s <= 24) return std::max(s, 1);
    if (s <= 64) return (s + 3) / 4 * 4;
    if (s <= 128) return (s + 7) / 8 * 8;
    return std::min((s + 15) / 16 * 16, kLargestBake);
}

// Rejects the space and the control ranges. Other blank characters, such as U+00A0, pass here and
// are caught later by their empty bitmap box.
bool hasInk(char32_t c) { return c > U' ' && c != 0x7F && !(c >= 0x80 && c < 0xA0); }

// Keyed by glyph index, not by character, so characters that share a glyph share one bake. That
// includes all characters the face lacks, which map to glyph 0.
struct GlyphKey {
    int glyph;
    int size;
    bool operator==(const GlyphKey&) const = default;
};
struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& k) const {
        // Baked sizes stay at or below 256, so they fit under bit 16 and never overlap the glyph
        // index: glyph 5 at size 32 gives 5 * 65536 + 32 = 327712.
        return std::hash<long long>()((static_cast<long long>(k.glyph) << 16) ^ k.size);
    }
};

// The cached outcome of a bake. `ink` stays false for a blank or oversized glyph, and caching that
// too avoids trying it again on each request.
struct BakedGlyph {
    bool ink = false;
    Rect box;            // baked pixels relative to the pen, y up
    Rect uv;
    // An index, because the vector of pages may reallocate as it grows.
    std::size_t page = 0;
};

// A page filled shelf by shelf, left to right and bottom to top.
struct AtlasPage {
    // Held by pointer so the texture keeps its address when the vector of pages grows; glyph()
    // hands that address out.
    std::unique_ptr<Texture> texture;
    // The next free corner on the current shelf, and the height of the tallest block on it so far.
    int x = 0, y = 0, shelfHeight = 0;

    // Reserves a w by h block and reports its lower left corner; on failure outX and outY are left
    // alone.
    bool place(int w, int h, int& outX, int& outY) {
        if (w > kPageSize || h > kPageSize) return false;
        // The row is full, so a new shelf opens above the tallest block of this one. With x = 1000
        // and w = 30, 1030 exceeds 1024 and the block goes to x = 0.
        if (x + w > kPageSize) {
            y += shelfHeight;
            x = 0;
            shelfHeight = 0;
        }
        // Must follow the shelf change, since that may just have raised y.
        if (y + h > kPageSize) return false;
        outX = x;
        outY = y;
        x += w;
        shelfHeight = std::max(shelfHeight, h);
        return true;
    }
};

// A file that cannot be opened gives an empty vector, which the constructor treats as unreadable.
// The stream buffer iterators keep whitespace bytes, which a formatted read would skip.
std::vector<unsigned char> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

struct Font::Impl {
    // `info` points into these bytes, so they must stay alive and unmoved while the face is in
    // use.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    bool loaded = false;
    int ascent = 0, descent = 0, lineGap = 0;   // font units
    float unitsPerEm = 1.0f;                     // 1 / scale for a 1 px em
    std::unordered_map<GlyphKey, BakedGlyph, GlyphKeyHash> baked;
    std::vector<AtlasPage> pages;
    std::string name;

    // Factor from font units to pixels. For a face with 2048 units per em, 32 px text gives 32 /
    // 2048 = 0.015625.
    float scale(float pixelSize) const { return pixelSize / unitsPerEm; }
    int glyphIndex(char32_t c) const { return stbtt_FindGlyphIndex(&info, static_cast<int>(c)); }

    // Rasterises one glyph at a baked size: measure its box, reserve a padded block, render the
    // coverage, then copy it into the page. An early return leaves `ink` false.
    BakedGlyph bake(int glyph, int size) {
        BakedGlyph out;
        const float s = scale(static_cast<float>(size));
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // The box is relative to the pen with y pointing down, so y0 is negative for the part
        // above the baseline.
        stbtt_GetGlyphBitmapBox(&info, glyph, s, s, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        if (w <= 0 || h <= 0) return out;
        int ax = 0, ay = 0;
        // A 10 by 12 glyph reserves 12 by 14 pixels; the offsets below then step past the padding
        // to the glyph itself.
        const std::size_t page = placeInAtlas(w + 2 * kPadding, h + 2 * kPadding, ax, ay);
        if (page == pages.size()) return out;   // larger than a page: nothing to draw
        std::vector<unsigned char> bitmap(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        stbtt_MakeGlyphBitmap(&info, bitmap.data(), w, h, w, s, s, glyph);
        // Taken after placeInAtlas, which may add a page and move the vector's elements.
        Texture& tex = *pages[page].texture;
        ax += kPadding;
        ay += kPadding;
        // The bitmap's first row is its top; the atlas stores the bottom row first.
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                tex.setPixel(ax + c, ay + (h - 1 - r),
                             {255, 255, 255, bitmap[static_cast<std::size_t>(r) * static_cast<std::size_t>(w) +
                                                    static_cast<std::size_t>(c)]});
        tex.apply({ax, ay, w, h});
        out.ink = true;
        // Flips to y up: y0 = -12 and y1 = 3 give a bottom edge at -3 and a height of 15.
        out.box = {static_cast<float>(x0), static_cast<float>(-y1), static_cast<float>(w), static_cast<float>(h)};
        const float inv = 1.0f / static_cast<float>(kPageSize);
        out.uv = {ax * inv, ay * inv, w * inv, h * inv};
        out.page = page;
        return out;
    }

    // The page index that took the block, or pages.size() when none can.
    std::size_t placeInAtlas(int w, int h, int& x, int& y) {
        // Tries the last page alone; once a new page is added, gaps left in earlier ones are not
        // filled.
        if (!pages.empty() && pages.back().place(w, h, x, y)) return pages.size() - 1;
        // Checked before a page is made, so an oversized block does not leave an empty page
        // behind.
        if (w > kPageSize || h > kPageSize) return pages.size();
        AtlasPage page;
        // Transparent but white, so filtering at a glyph's edge fades the alpha without darkening
        // the colour.
        page.texture = std::make_unique<Texture>(kPageSize, kPageSize, Color32{255, 255, 255, 0});
        page.texture->name = name + " atlas " + std::to_string(pages.size());
        pages.push_back(std::move(page));
        // Cannot fail: the page is empty and the size was checked above.
        pages.back().place(w, h, x, y);
        return pages.size() - 1;
    }
};

Font& Font::get(FontStyle style) {
    // Function-local statics, so the first call loads both faces, whichever style it asks for.
    static Font regular(std::filesystem::path(kFontFolder) / "DejaVuSans.ttf");
    static Font bold(std::filesystem::path(kFontFolder) / "DejaVuSans-Bold.ttf");
    return style == FontStyle::Bold ? bold : regular;
}

// Every early return leaves `loaded` false, which switches the metrics to the fallback proportions
// and makes glyph() and drawText() do nothing.
Font::Font(const std::filesystem::path& file) : impl_(std::make_unique<Impl>()) {
    Impl& f = *impl_;
    f.name = file.stem().string();
    f.data = readFile(file);
    // Also catches the empty result of readFile, before stb_truetype looks at any bytes.
    if (f.data.size() < 12) {
        logWarning("font: cannot read " + file.string() + "; text will not be drawn");
        return;
    }
    const int offset = stbtt_GetFontOffsetForIndex(f.data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&f.info, f.data.data(), offset)) {
        logWarning("font: " + file.string() + " is not a TrueType font; text will not be drawn");
        f.data.clear();
        return;
    }
    stbtt_GetFontVMetrics(&f.info, &f.ascent, &f.descent, &f.lineGap);
    const float s = stbtt_ScaleForMappingEmToPixels(&f.info, 1.0f);
    // Written as a negated comparison so that NaN fails too. An ascent not above the descent would
    // give lines of zero or negative height.
    if (!(s > 0.0f) || f.ascent <= f.descent) {
        f.data.clear();
        return;
    }
    f.unitsPerEm = 1.0f / s;
    f.loaded = true;
}

// Defined here because the unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

bool Font::loaded() const { return impl_->loaded; }

float Font::ascent(float pixelSize) const {
    return impl_->loaded ? static_cast<float>(impl_->ascent) * impl_->scale(pixelSize) : kFallbackAscent * pixelSize;
}

float Font::descent(float pixelSize) const {
    return impl_->loaded ? static_cast<float>(impl_->descent) * impl_->scale(pixelSize)
                         : kFallbackDescent * pixelSize;
}

float Font::lineHeight(float pixelSize) const {
    const float gap = impl_->loaded ? static_cast<float>(impl_->lineGap) * impl_->scale(pixelSize) : 0.0f;
    return ascent(pixelSize) - descent(pixelSize) + gap;
}

float Font::advance(char32_t c, float pixelSize) const {
    // Without a face, every character but a line break takes the same width: at 20 px, 0.6 * 20 =
    // 12 px.
    if (!impl_->loaded) return c == U'\n' ? 0.0f : kFallbackAdvance * pixelSize;
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, impl_->glyphIndex(c), &adv, &lsb);
    return static_cast<float>(adv) * impl_->scale(pixelSize);
}

float Font::kerning(char32_t left, char32_t right, float pixelSize) const {
    if (!impl_->loaded) return 0.0f;
    const int k = stbtt_GetGlyphKernAdvance(&impl_->info, impl_->glyphIndex(left), impl_->glyphIndex(right));
    return static_cast<float>(k) * impl_->scale(pixelSize);
}

bool Font::glyph(char32_t c, float pixelSize, GlyphQuad& out, const Texture*& atlas) {
    Impl& f = *impl_;
    if (!f.loaded || !hasInk(c) || !(pixelSize > 0.0f)) return false;
    const GlyphKey key{f.glyphIndex(c), bakedSize(pixelSize)};
    auto it = f.baked.find(key);
    // Blank results are stored as well, so a glyph is baked at most once per baked size.
    if (it == f.baked.end()) it = f.baked.emplace(key, f.bake(key.glyph, key.size)).first;
    const BakedGlyph& g = it->second;
    if (!g.ink) return false;
    // Scales the baked box to the request: 30 px text uses the 32 px bake, so k = 30 / 32 =
    // 0.9375. The atlas rectangle is not scaled, because it addresses the baked pixels.
    const float k = pixelSize / static_cast<float>(key.size);
    out.pixels = {g.box.x * k, g.box.y * k, g.box.width * k, g.box.height * k};
    out.uv = g.uv;
    atlas = f.pages[g.page].texture.get();
    return true;
}

Vec2 Font::measure(std::string_view utf8, float pixelSize) const {
    const std::u32string text = decodeUtf8(utf8);
    float width = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        width += advance(text[i], pixelSize);
        // Kerning belongs to a pair, so the last character adds none. Empty text has zero width
        // but still the full height.
        if (i + 1 < text.size()) width += kerning(text[i], text[i + 1], pixelSize);
    }
    return {width, ascent(pixelSize) - descent(pixelSize)};
}

void Font::drawText(Texture& target, std::string_view utf8, Vec2 baselineStart, float pixelSize,
                    Color32 color) const {
    const Impl& f = *impl_;
    if (!f.loaded || !(pixelSize > 0.0f)) return;
    const std::u32string text = decodeUtf8(utf8);
    const float s = f.scale(pixelSize);
    // The baseline snaps to a whole pixel row, while the pen keeps its fraction horizontally.
    const int baseline = static_cast<int>(std::lround(baselineStart.y));
    float pen = baselineStart.x;
    const Color ink = toColor(color);
    std::vector<unsigned char> bitmap;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int glyph = f.glyphIndex(text[i]);
        if (hasInk(text[i])) {
            // Floor, not truncation, keeps the shift in 0..1 left of the edge too: a pen at -0.25
            // gives -1 and a shift of 0.75.
            const float penFloor = std::floor(pen);
            const float shift = pen - penFloor;
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphBitmapBoxSubpixel(&f.info, glyph, s, s, shift, 0.0f, &x0, &y0, &x1, &y1);
            const int w = x1 - x0, h = y1 - y0;
            if (w > 0 && h > 0) {
                bitmap.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
                stbtt_MakeGlyphBitmapSubpixel(&f.info, bitmap.data(), w, h, w, s, s, shift, 0.0f, glyph);
                const int left = static_cast<int>(penFloor) + x0;
                // Bitmap row r lies r pixels below the glyph's top (y0 below the baseline, y down).
                for (int r = 0; r < h; ++r) {
                    // Converts to the target's upward rows. With the baseline at 20 and y0 = -10,
                    // the top row lands on 29, and the row just above the baseline (y0 + r = -1)
                    // lands on 20.
                    const int ty = baseline - (y0 + r) - 1;
                    if (ty < 0 || ty >= target.height()) continue;
                    for (int c = 0; c < w; ++c) {
                        const unsigned cov =
                            bitmap[static_cast<std::size_t>(r) * static_cast<std::size_t>(w) + static_cast<std::size_t>(c)];
                        const int tx = left + c;
                        if (cov == 0 || tx < 0 || tx >= target.width()) continue;
                        Color dab = ink;
                        // Coverage multiplies the text's own alpha: half transparent ink at
                        // coverage 51 gives 0.5 * 0.2 = 0.1.
                        dab.a *= static_cast<float>(cov) / 255.0f;
                        target.setPixel(tx, ty, blendOver(target.getPixel(tx, ty), dab));
                    }
                }
            }
        }
        // Runs for characters without ink as well, so spaces still move the pen.
        int adv = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(&f.info, glyph, &adv, &lsb);
        pen += static_cast<float>(adv) * s;
        if (i + 1 < text.size())
            pen += static_cast<float>(stbtt_GetGlyphKernAdvance(&f.info, glyph, f.glyphIndex(text[i + 1]))) * s;
    }
    target.apply();
}

std::size_t Font::atlasPageCount() const { return impl_->pages.size(); }

const Texture* Font::atlasPage(std::size_t index) const {
    return index < impl_->pages.size() ? impl_->pages[index].texture.get() : nullptr;
}

std::u32string decodeUtf8(std::string_view utf8) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string out;
    // Each code point uses at least one byte, so the byte count is enough room.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        } else if (b0 >= 0xC2 && b0 <= 0xDF) {
            extra = 1;
            cp = b0 & 0x1Fu;
            // The smallest code point that needs this many bytes; a smaller result is an overlong
            // form.
            minimum = 0x80;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            extra = 2;
            cp = b0 & 0x0Fu;
            minimum = 0x800;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            extra = 3;
            cp = b0 & 0x07u;
            minimum = 0x10000;
        } else {
            // Stray continuation bytes land here, with C0 and C1, which could begin nothing but
            // overlong forms, and F5 and above, which would pass U+10FFFF.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        bool ok = i + static_cast<std::size_t>(extra) < utf8.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the
            // euro sign.
            if ((b & 0xC0u) != 0x80u) ok = false;
            else cp = (cp << 6) | (b & 0x3Fu);
        }
        if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            // Skips one byte, not the whole sequence, so a valid character right after a broken
            // one survives. E2 82 at the end of the text therefore gives two replacements.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace tb
