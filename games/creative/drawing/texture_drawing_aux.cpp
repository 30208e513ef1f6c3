/*
 * Thin layer over PixelCanvas that turns the game's calls into paint operations: it makes the disc
 * mask for a radius, maps the eraser flag to a paint mode and uploads after painting. Callers of
 * the operations that only paint have to upload themselves before the change shows.
 */
#include "games/creative/drawing/texture_drawing_aux.h"

namespace tb {
namespace {

PaintMode modeOf(bool eraser) { return eraser ? PaintMode::Overwrite : PaintMode::Blend; }

}  // namespace

TextureDrawingAux::TextureDrawingAux(int width, int height)
    : PixelCanvas(width, height, toColor32(Color::white())), Width(PixelCanvas::width()), Height(PixelCanvas::height()) {}

// The base is built before Width and Height, so both hold the size the canvas really has, whatever
// page was passed.
TextureDrawingAux::TextureDrawingAux(std::shared_ptr<Texture> page)
    : PixelCanvas(std::move(page)), Width(PixelCanvas::width()), Height(PixelCanvas::height()) {}

void TextureDrawingAux::Clear(Color c) {
    fill(toColor32(c));
    upload();
}

void TextureDrawingAux::DrawCircleFill(int x, int y, int r, Color32 c, bool eraser) {
    // The mask is built from the same r, so the radius check in DrawCircleFillInternal passes
    // here.
    DrawCircleFillInternal(x, y, r, GetCirclePixels(r, c), c, eraser);
    upload();
}

void TextureDrawingAux::DrawPencil(Vec2 from, Vec2 to, int r, Color32 c, bool eraser) {
    stroke(from, to, GetCirclePixels(r, c), c, modeOf(eraser));
    upload();
}

void TextureDrawingAux::DrawTexture(int x, int y, const Texture& picture) {
    paste(x, y, picture);
    upload();
}

bool TextureDrawingAux::SaveToFile(const std::filesystem::path& file, std::string* error) const {
    return savePng(file, error);
}

void TextureDrawingAux::SetPixel(int x, int y, Color32 c, bool eraser) { setPixel(x, y, c, modeOf(eraser)); }

// The colour plays no part: a mask holds only the disc's shape.
DiscMask TextureDrawingAux::GetCirclePixels(int r, Color32) const { return DiscMask(r); }

void TextureDrawingAux::DrawCircleFillInternal(int x, int y, int r, const DiscMask& mask, Color32 c, bool eraser) {
    if (mask.radius() != r) return;  // a mask of another size describes another disc
    disc(x, y, mask, c, modeOf(eraser));
}

void TextureDrawingAux::DrawPolygonInternal(std::span<const Vec2> points, Color32 c, bool eraser) {
    polygon(points, c, modeOf(eraser));
}

}  // namespace tb
