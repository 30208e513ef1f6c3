#pragma once
// The shape board's meshes, materials, pictures and sounds, registered under
// names starting with "shapes-":
//   meshes     shapes-<tag> (the nine chunky shapes, lying flat, about 1.7
//              across and 0.6 thick), shapes-board-top (the board's face)
//   materials  shapes-<tag> (each shape's colour), shapes-board (the board
//              top with its nine holes), shapes-wood, shapes-table
//   sounds     shapes-pick, shapes-drop, shapes-cheer
#include <array>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace tb {

void defineBoardShapesAssets();

inline constexpr std::array<const char*, 9> kBoardShapeTags{
    "box", "cylinder", "diamond", "flower", "heart", "hexagon", "star", "sun", "triangle"};
inline constexpr float kBoardSize = 9.0f;     // the board's side
inline constexpr float kHoleSpacing = 2.8f;
inline constexpr float kShapeWidth = 1.7f;
inline constexpr float kShapeThickness = 0.6f;
inline constexpr Color kBoardShapesBackground{0.98f, 0.90f, 0.78f, 1.0f};

// Where hole `index` (0..8, row by row from the far row) sits on the board, from its centre (x, z).
Vec2 boardHoleOffset(int index);

}  // namespace tb
