#pragma once
// A picture to paint on with a finger: an RGBA8 texture whose pixels (in
// CPU memory, bottom row first: pixel (x, y) is entry width * y + x) are
// painted in place with round brushes, thick strokes, filled polygons and
// pasted pictures. Painting only touches the pixels; upload() then sends the
// rectangle painted since the last upload to the texture (one apply of that
// rectangle), so a brush dab costs an upload of the dab, not of the picture.
//
// Every write outside the picture is skipped: nothing wraps to another row.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace tb {

// How a brush colour lands on a pixel.
enum class PaintMode {
    // The pixel becomes the colour, all four bytes (the eraser).
    Overwrite,
    // t = alpha / 255; r, g and b move by t towards the colour (computed in
    // floats, truncated); alpha becomes the larger of the two alphas.
    Blend,
};

// The cells a round brush of radius r covers in the (2r + 1)² square around
// its centre: column offset i (-r..r) covers the rows j with |j| <= reach(i),
// reach(i) = ceil(sqrt(r² - i²)) in single precision. Radius 4 covers 61
// cells. A negative radius covers nothing.
class DiscMask {
public:
    explicit DiscMask(int radius);

    int radius() const { return radius_; }
    // -1 outside -r..r.
    int reach(int i) const;
    bool covers(int i, int j) const;
    // The same cells by rows: row offset j covers the columns |i| <=
    // halfWidth(j); -1 when it covers none.
    int halfWidth(int j) const;
    int count() const;

private:
    int radius_;
    std::vector<int> reach_;
    std::vector<int> halfWidth_;
};

class PixelCanvas {
public:
    // Sizes below 1 become 1. The picture starts as `fill` and is uploaded once.
    PixelCanvas(int width, int height, Color32 fill = {255, 255, 255, 255});
    // Paints on `texture` as it stands (a picture kept between uses, so its
    // memory is not made again); none: a transparent 1x1 picture.
    explicit PixelCanvas(std::shared_ptr<Texture> texture);

    int width() const { return width_; }
    int height() const { return height_; }
    // What the interface shows; shared so sprites can hold it.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    std::span<const Color32> pixels() const { return texture_->pixels(); }
    // Transparent black outside the picture.
    Color32 pixel(int x, int y) const;

    void setPixel(int x, int y, Color32 c, PaintMode mode);
    // Every pixel becomes `c`.
    void fill(Color32 c);
    // The mask's cells around (x, y).
    void disc(int x, int y, const DiscMask& mask, Color32 c, PaintMode mode);
    // Even-odd fill of the integer points (x, y) from floor(min) to max of the
    // points' bounds: a point is inside when an odd number of edges cross
    // strictly to its right (an edge counts for y when exactly one of its
    // ends lies above y), so the right and top edges stay unpainted. Fewer
    // than three points, or any non-finite one, paint nothing.
    void polygon(std::span<const Vec2> points, Color32 c, PaintMode mode);
    // A thick segment with round ends: discs of `radius` at both ends
    // (truncated towards zero) and the quadrilateral between them, offset
    // by the radius along the segment's normal.
    void stroke(Vec2 from, Vec2 to, int radius, Color32 c, PaintMode mode);
    void stroke(Vec2 from, Vec2 to, const DiscMask& mask, Color32 c, PaintMode mode);
    // Blends `picture` in with its lower-left corner at (x, y): t = the source
    // alpha, and all four bytes move by t towards the source (alpha too).
    void paste(int x, int y, const Texture& picture);

    // The rectangle painted since the last upload (empty when none).
    PixelRect dirty() const { return dirty_; }
    // Applies the dirty rectangle to the texture; nothing when clean.
    void upload();

    // The picture as a PNG file (top row first on disk), written through a
    // temporary file; false with `error` set when nothing could be written.
    bool savePng(const std::filesystem::path& file, std::string* error = nullptr) const;

private:
    Color32* row(int y) { return texture_->pixels().data() + static_cast<std::size_t>(y) * width_; }
    void markDirty(int x0, int y0, int x1, int y1);  // inclusive corners, already clipped

    int width_;
    int height_;
    std::shared_ptr<Texture> texture_;
    PixelRect dirty_;
};

// A PNG file as a texture (bottom row first). Refused, with `error` set, when
// the file is missing, larger than `maxBytes`, not a PNG, or wider or taller
// than `maxSide` pixels (checked before the picture is decoded).
std::unique_ptr<Texture> loadPicture(const std::filesystem::path& file, int maxSide, std::size_t maxBytes,
                                     std::string* error = nullptr);

// A copy no larger than `maxSide` on either side, averaged over the source
// pixels each target pixel covers, keeping the aspect ratio; a plain copy
// when the picture already fits.
std::unique_ptr<Texture> shrunkToFit(const Texture& picture, int maxSide);

}  // namespace tb
