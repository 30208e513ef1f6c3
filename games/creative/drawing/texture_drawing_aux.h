#pragma once
// The drawing game's pixel canvas: the shared PixelCanvas with the
// operations the game's buttons and strokes use. Each public operation
// paints, then uploads what it painted once; the *Internal ones only paint.
// The eraser flag overwrites all four bytes instead of blending.
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "common/pixel_canvas/pixel_canvas.h"

namespace tb {

class TextureDrawingAux : public PixelCanvas {
public:
    // Starts opaque white.
    TextureDrawingAux(int width, int height);
    // Paints on `page` as it stands (none: a 1x1 canvas).
    explicit TextureDrawingAux(std::shared_ptr<Texture> page);

    const int Width;
    const int Height;

    void Clear(Color c);
    void DrawCircleFill(int x, int y, int r, Color32 c, bool eraser);
    void DrawPencil(Vec2 from, Vec2 to, int r, Color32 c, bool eraser);
    void DrawTexture(int x, int y, const Texture& picture);
    // The picture as a PNG file; false when it could not be written.
    bool SaveToFile(const std::filesystem::path& file, std::string* error = nullptr) const;

    void SetPixel(int x, int y, Color32 c, bool eraser);
    DiscMask GetCirclePixels(int r, Color32 c) const;
    void DrawCircleFillInternal(int x, int y, int r, const DiscMask& mask, Color32 c, bool eraser);
    void DrawPolygonInternal(std::span<const Vec2> points, Color32 c, bool eraser);
};

}  // namespace tb
