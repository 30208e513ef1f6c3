#pragma once
// The block puzzle's shapes: lines, squares, corners, tees and zigzags, each
// a template of blocks named "Block-<row>-<column>" laid out at the board's
// cell size, with its weight in the deal.
#include "engine/core/template.h"
#include "games/puzzle/blocks/shape_block_list.h"

namespace tb {

// A board cell's side and the gap between cells, in canvas units; a shape
// held at full size lines up with the cells.
inline constexpr int kBlockCellSize = 106;
inline constexpr int kBlockCellSpace = 6;

// Every shape the game deals, keyed 0, 1, 2, ...
ShapeBlockList blockPuzzleShapes();

}  // namespace tb
