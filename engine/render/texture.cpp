/*
 * Keeps a picture's pixels in CPU memory and tracks which part of them has changed. Writes touch
 * only the pixel store; apply() then clips the changed rectangle, merges it into two pending areas
 * and raises the revision. One area waits for the renderer's upload, the other for the next
 * opaque() call, which caches its answer per revision.
 */
#include "engine/render/texture.h"

#include <algorithm>

namespace tb {
namespace {

// A block of 5 by 4 at (-2, 3) in an 8 by 6 texture becomes 3 by 3 at (0, 3). Negative sizes count
// as zero, and no overlap gives the empty rectangle.
PixelRect clipTo(PixelRect r, int width, int height) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + std::max(r.width, 0), width), y1 = std::min(r.y + std::max(r.height, 0), height);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect unite(PixelRect a, PixelRect b) {
    // An empty rectangle must not take part, or its (0, 0) corner would stretch the union to the
    // origin.
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Texture::Texture(int width, int height, Color32 fill)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {
    apply();
}

Color32 Texture::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture::setPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
}

std::vector<Color32> Texture::getPixels(PixelRect block) const {
    std::vector<Color32> out;
    if (block.empty()) return out;
    out.reserve(static_cast<std::size_t>(block.width) * static_cast<std::size_t>(block.height));
    for (int y = block.y; y < block.y + block.height; ++y)
        for (int x = block.x; x < block.x + block.width; ++x) out.push_back(getPixel(x, y));
    return out;
}

void Texture::setPixels(PixelRect block, std::span<const Color32> pixels) {
    if (block.empty()) return;
    const std::size_t needed = static_cast<std::size_t>(block.width) * static_cast<std::size_t>(block.height);
    // Too short a span writes nothing at all, rather than part of the block.
    if (pixels.size() < needed) return;
    for (int row = 0; row < block.height; ++row)
        for (int col = 0; col < block.width; ++col)
            setPixel(block.x + col, block.y + row,
                     pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(block.width) +
                            static_cast<std::size_t>(col)]);
}

void Texture::fill(Color32 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

bool Texture::opaque() const {
    // Storing revision + 1 leaves 0 free to mean "never checked".
    if (opaqueChecked_ == revision_ + 1) return opaque_;
    auto solid = [](Color32 p) { return p.a == 255; };
    if (opaqueChecked_ != 0 && opaque_) {
        // Only what was applied since can have let something through.
        for (int y = opaqueDirty_.y; opaque_ && y < opaqueDirty_.y + opaqueDirty_.height; ++y) {
            const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + opaqueDirty_.x;
            opaque_ = std::all_of(row, row + opaqueDirty_.width, solid);
        }
    } else {
        // A picture that was not opaque needs a full scan, since the see-through pixels may lie
        // outside the applied area.
        opaque_ = std::all_of(pixels_.begin(), pixels_.end(), solid);
    }
    opaqueChecked_ = revision_ + 1;
    opaqueDirty_ = {};
    return opaque_;
}

void Texture::apply() { apply({0, 0, width_, height_}); }

void Texture::apply(PixelRect dirty) {
    const PixelRect clipped = clipTo(dirty, width_, height_);
    if (clipped.empty()) return;
    pending_ = unite(pending_, clipped);
    // Kept apart from pending_ because markUploaded() empties that one, possibly before opaque()
    // has looked at the area.
    opaqueDirty_ = unite(opaqueDirty_, clipped);
    ++revision_;
}

}  // namespace tb
