/*
 * Paints on a texture's pixels in memory and sends the changes on in one go. Each drawing call
 * clips its shape to the canvas, writes it as horizontal runs or single pixels, and widens one
 * dirty rectangle through markDirty; upload then applies that rectangle and clears it. Strokes are
 * composed of two discs and a polygon, with the disc shape worked out beforehand in a DiscMask.
 * Two free functions load a PNG within size limits and shrink a picture to fit a given side.
 */
#include "common/pixel_canvas/pixel_canvas.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/math/mathf.h"
#include "engine/render/png.h"
#include "platform/durable_file.h"

namespace tb {
namespace {

// Pixel coordinates far beyond any picture still clip correctly without
// overflowing an int.
constexpr double kCoordinateLimit = 1 << 30;

// Expects t in 0..1. Halfway from 10 to 21 is 15.5, which is stored as 15.
std::uint8_t towards(std::uint8_t from, std::uint8_t to, float t) {
    const float moved = static_cast<float>(from) + t * (static_cast<float>(to) - static_cast<float>(from));
    return static_cast<std::uint8_t>(moved);  // truncated towards zero; stays within 0..255
}

// The colour moves by the new alpha, but the alpha keeps the larger of the two, so a translucent
// stroke over an opaque pixel leaves it opaque.
Color32 blended(Color32 old, Color32 c) {
    const float t = std::min(static_cast<float>(c.a) / 255.0f, 1.0f);
    return {towards(old.r, c.r, t), towards(old.g, c.g, t), towards(old.b, c.b, t), std::max(old.a, c.a)};
}

// Does no clipping: the caller must pass a run that lies wholly inside one row, or inside the
// whole buffer as fill does.
void paintSpan(Color32* pixels, int count, Color32 c, PaintMode mode) {
    // An opaque colour blends to itself, a clear one changes nothing.
    if (mode == PaintMode::Overwrite || c.a == 255) {
        std::fill(pixels, pixels + count, c);
    } else if (c.a != 0) {
        for (int k = 0; k < count; ++k) pixels[k] = blended(pixels[k], c);
    }
}

// Truncated towards zero, or false when the value cannot name a pixel of any picture.
bool truncatedPixel(float v, int& out) {
    // Checked before the cast, since converting a float that does not fit an int is undefined. On
    // false, out keeps its old value.
    if (!std::isfinite(v) || std::abs(static_cast<double>(v)) > kCoordinateLimit) return false;
    out = static_cast<int>(v);
    return true;
}

// Clamps while still in double, so that a value too large for an int is brought into range before
// the cast. lo must not exceed hi.
int clampedInt(double v, int lo, int hi) { return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi))); }

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

}  // namespace

// For each column i, stores how far the disc reaches up and down: sqrt(r² - i²) rounded up. Radius
// 2 gives 0, 2, 2, 2, 0, and radius 0 a single pixel. A negative radius leaves both tables empty,
// which the accessors report as -1.
DiscMask::DiscMask(int radius) : radius_(radius) {
    if (radius_ < 0) return;
    reach_.resize(static_cast<std::size_t>(2 * radius_ + 1));
    const float rr = static_cast<float>(radius_) * static_cast<float>(radius_);
    for (int i = -radius_; i <= radius_; ++i) {
        const float ii = static_cast<float>(i) * static_cast<float>(i);
        reach_[static_cast<std::size_t>(i + radius_)] = static_cast<int>(std::ceil(std::sqrt(rr - ii)));
    }
    // The reach falls away from the centre column, so each row's cells are one run around it.
    halfWidth_.assign(static_cast<std::size_t>(radius_ + 1), -1);
    // Turns the columns into rows by walking outwards while the column is still tall enough. For
    // radius 2 the half widths of rows 0, 1 and 2 are 2, 1 and 1. It reads through reach(), so
    // that table must be complete first.
    for (int j = 0; j <= radius_; ++j)
        for (int i = 0; i <= radius_ && reach(i) >= j; ++i) halfWidth_[static_cast<std::size_t>(j)] = i;
}

int DiscMask::halfWidth(int j) const {
    if (radius_ < 0 || std::abs(j) > radius_) return -1;
    return halfWidth_[static_cast<std::size_t>(std::abs(j))];
}

int DiscMask::reach(int i) const {
    if (radius_ < 0 || i < -radius_ || i > radius_) return -1;
    return reach_[static_cast<std::size_t>(i + radius_)];
}

// Outside the columns reach is -1, which no absolute value can be at or below, so the answer is
// false.
bool DiscMask::covers(int i, int j) const { return std::abs(j) <= reach(i); }

// Column i holds its centre cell plus reach cells above and below: radius 2 gives 1 + 5 + 5 + 5 +
// 1 = 17.
int DiscMask::count() const {
    int total = 0;
    for (int h : reach_) total += 2 * h + 1;
    return total;
}

// Sizes below 1 are raised to 1, so the canvas has at least one pixel. The texture is built from
// width_ and height_, which therefore have to be declared before texture_ in the class.
PixelCanvas::PixelCanvas(int width, int height, Color32 fill)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      texture_(std::make_shared<Texture>(width_, height_, fill)) {
    texture_->mipmaps = false;
    texture_->apply();
}

// Paints on the caller's texture itself, sharing ownership of it, and takes its size from it; a
// null pointer gets a fresh 1 by 1 texture instead.
PixelCanvas::PixelCanvas(std::shared_ptr<Texture> texture)
    : texture_(texture ? std::move(texture) : std::make_shared<Texture>(1, 1)) {
    width_ = texture_->width();
    height_ = texture_->height();
    texture_->mipmaps = false;
    texture_->apply();
}

Color32 PixelCanvas::pixel(int x, int y) const { return texture_->getPixel(x, y); }

// Takes inclusive corners and grows the dirty rectangle to the smallest one holding both areas.
// Joining x 2..4 with the single column 10 gives x = 2, width 9, so untouched pixels in between
// are uploaded too.
void PixelCanvas::markDirty(int x0, int y0, int x1, int y1) {
    const PixelRect r{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    if (r.empty()) return;
    if (dirty_.empty()) {
        dirty_ = r;
        return;
    }
    const int left = std::min(dirty_.x, r.x), bottom = std::min(dirty_.y, r.y);
    const int right = std::max(dirty_.x + dirty_.width, r.x + r.width);
    const int top = std::max(dirty_.y + dirty_.height, r.y + r.height);
    dirty_ = {left, bottom, right - left, top - bottom};
}

// Points outside the canvas are ignored, so callers need not clip.
void PixelCanvas::setPixel(int x, int y, Color32 c, PaintMode mode) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    paintSpan(row(y) + x, 1, c, mode);
    markDirty(x, y, x, y);
}

void PixelCanvas::fill(Color32 c) {
    paintSpan(texture_->pixels().data(), width_ * height_, c, PaintMode::Overwrite);
    markDirty(0, 0, width_ - 1, height_ - 1);
}

// Paints the mask row by row around (x, y), cutting each row to the canvas before writing.
void PixelCanvas::disc(int x, int y, const DiscMask& mask, Color32 c, PaintMode mode) {
    const int r = mask.radius();
    if (r < 0) return;
    // Skips the rows below and above the canvas: with y = -3 and radius 5, j starts at 3, which is
    // row 0. A disc entirely off the canvas ends up with jLow above jHigh and the loop does not
    // run. The sums are done in double because x and y may be near the limits of an int.
    const int jLow = clampedInt(-static_cast<double>(y), -r, r + 1);
    const int jHigh = clampedInt(static_cast<double>(height_) - 1 - y, -r - 1, r);
    int painted = 0, left = width_, right = -1, bottom = height_, top = -1;
    for (int j = jLow; j <= jHigh; ++j) {
        const int half = mask.halfWidth(j);
        if (half < 0) continue;
        const int x0 = clampedInt(static_cast<double>(x) - half, 0, width_);
        // The lower limit of -1 makes a run left of the canvas come out empty. At x = -10 with
        // half width 3, x0 is 0 and x1 is -1.
        const int x1 = clampedInt(static_cast<double>(x) + half, -1, width_ - 1);
        if (x1 < x0) continue;
        paintSpan(row(y + j) + x0, x1 - x0 + 1, c, mode);
        ++painted;
        left = std::min(left, x0);
        right = std::max(right, x1);
        bottom = std::min(bottom, y + j);
        top = std::max(top, y + j);
    }
    if (painted > 0) markDirty(left, bottom, right, top);
}

// Fills by the even-odd rule, one row at a time, testing each pixel at its whole-number
// coordinates. Where a self-crossing outline covers an area twice, that area stays unpainted.
void PixelCanvas::polygon(std::span<const Vec2> points, Color32 c, PaintMode mode) {
    if (points.size() < 3) return;
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const Vec2& p : points) {
        // One infinite or NaN coordinate drops the whole shape, before anything is painted.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int xStart = clampedInt(std::floor(static_cast<double>(minX)), 0, width_);
    const int xEnd = clampedInt(std::floor(static_cast<double>(maxX)), -1, width_ - 1);
    const int yStart = clampedInt(std::floor(static_cast<double>(minY)), 0, height_);
    const int yEnd = clampedInt(std::floor(static_cast<double>(maxY)), -1, height_ - 1);
    if (xEnd < xStart) return;

    std::vector<float> crossings;
    crossings.reserve(points.size());
    int left = width_, right = -1, bottom = height_, top = -1;
    for (int y = yStart; y <= yEnd; ++y) {
        const float yf = static_cast<float>(y);
        crossings.clear();
        // j trails i by one and starts at the last point, so the closing edge is included.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vec2 a = points[i], b = points[j];
            // A point exactly at the row's height counts as below it, so an outline passing
            // through a vertex is counted once, not twice. Level edges fail the test as well,
            // which keeps the division from having a zero divisor.
            if ((a.y > yf) != (b.y > yf)) crossings.push_back(a.x + (yf - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        // x is inside when an odd number of crossings lie strictly to its
        // right; between crossings m - 1 and m that number is k - m.
        const std::size_t k = crossings.size();
        for (std::size_t m = 0; m <= k; ++m) {
            if ((k - m) % 2 == 0) continue;
            // A run includes a pixel exactly on its left crossing and leaves out one on its right:
            // crossings at 2.0 and 5.0 paint pixels 2 to 4. Shapes that share an edge therefore do
            // not both paint it.
            const double low = m == 0 ? xStart : std::ceil(static_cast<double>(crossings[m - 1]));
            const double high = m == k ? xEnd : std::ceil(static_cast<double>(crossings[m])) - 1.0;
            // The limits reach one past either end, so a run outside the bounds gives x1 < x0 and
            // is skipped.
            const int x0 = clampedInt(low, xStart, xEnd + 1);
            const int x1 = clampedInt(high, xStart - 1, xEnd);
            if (x1 < x0) continue;
            paintSpan(row(y) + x0, x1 - x0 + 1, c, mode);
            left = std::min(left, x0);
            right = std::max(right, x1);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    // right is still -1 if no run was painted, and then nothing is marked.
    if (right >= 0) markDirty(left, bottom, right, top);
}

// Builds a new mask on each call; for many strokes of one radius, keep a DiscMask and use the
// other overload.
void PixelCanvas::stroke(Vec2 from, Vec2 to, int radius, Color32 c, PaintMode mode) {
    stroke(from, to, DiscMask(radius), c, mode);
}

// Draws a round-ended line: a disc at each end and a rectangle as wide as the discs between them.
// An end that truncatedPixel rejects gets no disc.
void PixelCanvas::stroke(Vec2 from, Vec2 to, const DiscMask& mask, Color32 c, PaintMode mode) {
    int x = 0, y = 0;
    if (truncatedPixel(from.x, x) && truncatedPixel(from.y, y)) disc(x, y, mask, c, mode);
    if (truncatedPixel(to.x, x) && truncatedPixel(to.y, y)) disc(x, y, mask, c, mode);

    // The direction pointing down (or level), and its angle to (-1, 0) in degrees.
    const Vec2 d = to.y < from.y ? Vec2{to.x - from.x, to.y - from.y} : Vec2{from.x - to.x, from.y - to.y};
    float angle = 0.0f;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length >= 1e-15f) angle = std::acos(std::clamp(-d.x / length, -1.0f, 1.0f)) * (180.0f / kPi);
    // A quarter turn further gives the offset across the line. For a level stroke the angle is 0
    // and the offset is (0, r); for a vertical one it is 90 degrees and the offset is (-r, 0).
    const float phi = angle * kPi / 180.0f + kPi / 2.0f;
    const float r = static_cast<float>(mask.radius());
    const Vec2 o{r * std::cos(phi), r * std::sin(phi)};
    // The corners go round the rectangle in order; swapping two would cross its sides. When both
    // ends coincide it collapses to a line, and the discs alone make the dot.
    const Vec2 quad[4] = {{from.x + o.x, from.y + o.y},
                          {from.x - o.x, from.y - o.y},
                          {to.x - o.x, to.y - o.y},
                          {to.x + o.x, to.y + o.y}};
    polygon(quad, c, mode);
}

// Puts the picture's pixel (0, 0) at (x, y) and clips in the picture's own coordinates. With x =
// -3 and a picture 10 wide, columns 3 to 9 land on canvas columns 0 to 6.
void PixelCanvas::paste(int x, int y, const Texture& picture) {
    const int i0 = clampedInt(-static_cast<double>(x), 0, picture.width());
    const int i1 = clampedInt(static_cast<double>(width_) - x, 0, picture.width());  // exclusive
    const int j0 = clampedInt(-static_cast<double>(y), 0, picture.height());
    const int j1 = clampedInt(static_cast<double>(height_) - y, 0, picture.height());
    if (i1 <= i0 || j1 <= j0) return;
    const std::span<const Color32> source = picture.pixels();
    for (int j = j0; j < j1; ++j) {
        const Color32* from = source.data() + static_cast<std::size_t>(j) * picture.width();
        Color32* to = row(y + j) + x;
        for (int i = i0; i < i1; ++i) {
            const Color32 s = from[i];
            if (s.a == 255) {
                to[i] = s;
            } else if (s.a != 0) {
                const float t = static_cast<float>(s.a) / 255.0f;
                // Here the alpha moves towards the source like the colours, unlike in blended: a
                // source alpha of 128 over 255 gives 191.
                to[i] = {towards(to[i].r, s.r, t), towards(to[i].g, s.g, t), towards(to[i].b, s.b, t),
                         towards(to[i].a, s.a, t)};
            }
        }
    }
    markDirty(x + i0, y + j0, x + i1 - 1, y + j1 - 1);
}

// Painting only records what changed, so this has to be called afterwards to apply it. With
// nothing recorded it returns at once.
void PixelCanvas::upload() {
    if (dirty_.empty()) return;
    texture_->apply(dirty_);
    dirty_ = {};
}

bool PixelCanvas::savePng(const std::filesystem::path& file, std::string* error) const {
    // Qualified with tb:: because the member of the same name hides the free function.
    return tb::savePng(*texture_, file, error);
}

// Checks the file in steps of rising cost: its size on disk, then the signature and dimensions in
// its header, and only then the decoding. On failure it returns null, and the reason goes to error
// if that is not null.
std::unique_ptr<Texture> loadPicture(const std::filesystem::path& file, int maxSide, std::size_t maxBytes,
                                     std::string* error) {
    auto fail = [error](std::string why) -> std::unique_ptr<Texture> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return fail("cannot read " + file.filename().string() + ": " + ec.message());
    if (size > maxBytes) return fail("file too large");
    std::string problem;
    std::optional<std::string> bytes = readFile(file, problem);
    if (!bytes) return fail(problem);
    // The header's size, read before anything is decoded: signature, then the IHDR chunk.
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    // The length test comes first, as it guards the reads after it. The 8-byte signature is
    // followed by a 4-byte chunk length, the type at 12, the width at 16 and the height at 20,
    // which ends at byte 24.
    if (bytes->size() < 24 || !std::equal(kSignature, kSignature + 8, data) ||
        std::string_view(bytes->data() + 12, 4) != "IHDR")
        return fail("not a PNG picture");
    const std::uint32_t w = bigEndian32(data + 16), h = bigEndian32(data + 20);
    // A maxSide of 0 or less means no limit on the dimensions.
    if (maxSide > 0 && (w > static_cast<std::uint32_t>(maxSide) || h > static_cast<std::uint32_t>(maxSide)))
        return fail("picture too large");
    return decodePng({data, bytes->size()}, error);
}

// Returns a new texture whose longer side is at most maxSide, averaging the block of source pixels
// behind each target pixel. A picture that already fits is copied unchanged, never enlarged.
std::unique_ptr<Texture> shrunkToFit(const Texture& picture, int maxSide) {
    const int w = picture.width(), h = picture.height();
    const int side = std::max(maxSide, 1);
    if (w <= side && h <= side) {
        auto copy = std::make_unique<Texture>(w, h);
        std::copy(picture.pixels().begin(), picture.pixels().end(), copy->pixels().begin());
        copy->apply();
        return copy;
    }
    const double scale = static_cast<double>(side) / std::max(w, h);
    // The lower limit matters for thin pictures: 1000 by 1 shrunk to 256 would round to a height
    // of 0. An ordinary 1000 by 500 becomes 256 by 128.
    const int tw = std::clamp(static_cast<int>(std::lround(w * scale)), 1, side);
    const int th = std::clamp(static_cast<int>(std::lround(h * scale)), 1, side);
    auto small = std::make_unique<Texture>(tw, th);
    const std::span<const Color32> source = picture.pixels();
    for (int ty = 0; ty < th; ++ty) {
        // Each block starts where the one before ended, so every source row is used once: 10 rows
        // into 4 gives 0-1, 2-4, 5-6 and 7-9. The product is taken in long long so that it cannot
        // overflow an int.
        const int y0 = static_cast<int>(static_cast<long long>(ty) * h / th);
        const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(ty + 1) * h / th));
        for (int tx = 0; tx < tw; ++tx) {
            const int x0 = static_cast<int>(static_cast<long long>(tx) * w / tw);
            // At least one column per block, as with the rows, so the count n is never zero.
            const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(tx + 1) * w / tw));
            std::uint64_t sum[4] = {0, 0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const Color32 p = source[static_cast<std::size_t>(y) * w + x];
                    sum[0] += p.r;
                    sum[1] += p.g;
                    sum[2] += p.b;
                    sum[3] += p.a;
                }
            const std::uint64_t n = static_cast<std::uint64_t>(x1 - x0) * static_cast<std::uint64_t>(y1 - y0);
            // Adding n / 2 before dividing rounds to nearest: a sum of 7 over 2 pixels gives 4.
            // Each channel is averaged separately, so colours are not weighted by alpha.
            small->pixels()[static_cast<std::size_t>(ty) * tw + tx] = {
                static_cast<std::uint8_t>((sum[0] + n / 2) / n), static_cast<std::uint8_t>((sum[1] + n / 2) / n),
                static_cast<std::uint8_t>((sum[2] + n / 2) / n), static_cast<std::uint8_t>((sum[3] + n / 2) / n)};
        }
    }
    small->apply();
    return small;
}

}  // namespace tb
