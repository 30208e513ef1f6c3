#pragma once
// The finger-painting game's pictures in the asset registry: the table
// behind the canvas, the frames around it, the brush cursor and the tool glyphs.
#include <string>

namespace tb {

inline constexpr int kDrawingFrameCount = 6;

// "drawing-frame-<n>" for n in 0..kDrawingFrameCount - 1.
std::string drawingFrameAsset(int n);
inline constexpr const char* kDrawingTable = "drawing-table";
inline constexpr const char* kDrawingCursor = "drawing-cursor";
inline constexpr const char* kDrawingPencil = "drawing-pencil";
inline constexpr const char* kDrawingEraser = "drawing-eraser";

void defineDrawingAssets();

}  // namespace tb
