#pragma once
// The finger-painting game's pictures in the asset registry: the table
// behind the canvas, the frames around it, the brush cursor, the tool glyphs
// and the page the canvas paints on.
#include <memory>
#include <string>

namespace tb {

inline constexpr int kDrawingFrameCount = 6;

// "drawing-frame-<n>" for n in 0..kDrawingFrameCount - 1.
std::string drawingFrameAsset(int n);
inline constexpr const char* kDrawingTable = "drawing-table";
inline constexpr const char* kDrawingCursor = "drawing-cursor";
inline constexpr const char* kDrawingPencil = "drawing-pencil";
inline constexpr const char* kDrawingEraser = "drawing-eraser";
inline constexpr const char* kDrawingStrokeSound = "drawing-stroke";
inline constexpr const char* kDrawingSavedSound = "drawing-saved";

void defineDrawingAssets();

class Texture;

// A width x height page for the canvas to paint on. The registry keeps it
// between visits, so a later visit paints on the same memory (and GPU
// texture) instead of making and filling a new one; while another canvas
// still holds it, a new page. Its pixels are whatever was painted last.
std::shared_ptr<Texture> drawingPage(int width, int height);

}  // namespace tb
