#pragma once
// An RGBA8 picture in CPU memory that the renderer uploads on demand.
// Pixels are stored row by row from the BOTTOM row up (row 0 is the bottom
// of the picture), matching texture coordinates with v = 0 at the bottom.
// Changes become visible after apply(): of the whole texture, or of a dirty
// rectangle (several rectangles before one upload merge into their union).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/gpu_resource.h"

namespace tb {

// A rectangle of whole pixels; (x, y) is the bottom-left pixel.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

static_assert(sizeof(Color32) == 4, "pixels are packed RGBA8");

class Texture {
public:
    // Sizes below 1 become 1; the picture starts filled with `fill`.
    Texture(int width, int height, Color32 fill = {0, 0, 0, 0});

    std::string name;
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Clamp;
    bool mipmaps = false;

    int width() const { return width_; }
    int height() const { return height_; }

    // Out-of-range reads give a transparent black pixel; writes outside are ignored.
    Color32 getPixel(int x, int y) const;
    void setPixel(int x, int y, Color32 c);
    // A block, row by row from its bottom row; the block is clipped to the
    // texture (pixels outside read transparent black / are not written).
    std::vector<Color32> getPixels(PixelRect block) const;
    void setPixels(PixelRect block, std::span<const Color32> pixels);
    void fill(Color32 c);
    // All pixels, bottom row first.
    std::span<Color32> pixels() { return pixels_; }
    std::span<const Color32> pixels() const { return pixels_; }

    // Queue an upload of everything / of a rectangle (clipped to the texture).
    void apply();
    void apply(PixelRect dirty);
    // What the next upload must send (empty when nothing is pending) and
    // the count of uploads asked for so far.
    PixelRect pendingUpload() const { return pending_; }
    std::uint64_t revision() const { return revision_; }
    // True when every pixel is fully opaque, as of the last apply (worked
    // out once per revision, over only the rectangles applied since when
    // the picture was opaque before).
    bool opaque() const;
    // Called by the renderer once the pending rectangle is on the GPU.
    void markUploaded() { pending_ = {}; }

    // Set by the renderer.
    mutable std::unique_ptr<GpuResource> gpu;

private:
    int width_;
    int height_;
    std::vector<Color32> pixels_;
    PixelRect pending_;
    std::uint64_t revision_ = 0;
    mutable std::uint64_t opaqueChecked_ = 0;   // revision + 1 when opaque_ was worked out
    mutable bool opaque_ = false;
    mutable PixelRect opaqueDirty_;             // applied since then
};

}  // namespace tb
