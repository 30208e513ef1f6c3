#pragma once
// The block puzzle's pictures and sounds, drawn and synthesised in code and
// registered in the asset registry under names starting with "blocks-":
//   sprites  blocks-tile-1 .. blocks-tile-7 (the bright blocks), blocks-cell
//            (an empty board cell), blocks-board (the board, nine-sliced),
//            blocks-background, blocks-tray, blocks-crown, blocks-restart,
//            blocks-finger, blocks-shard
//   sounds   blocks-select, blocks-place, blocks-miss, blocks-line-1 .. blocks-line-4
#include <memory>

#include "engine/math/color.h"
#include "engine/render/sprite.h"

namespace tb {

inline constexpr int kBlockColourCount = 7;

// Registers the generators (once; later calls do nothing).
void defineBlockPuzzleAssets();

// The block of colour `colour` (1..kBlockColourCount) as the shapes show
// it: a sprite named by its colour number ("1", "2", ...), which picks the
// break effect of that colour.
std::shared_ptr<Sprite> blockPicture(int colour);
// The main colour of a block, for its break effect.
Color blockColour(int colour);

// The background's colours at its top and bottom.
inline constexpr Color kBlocksSkyTop{0.23f, 0.17f, 0.52f, 1.0f};
inline constexpr Color kBlocksSkyBottom{0.08f, 0.10f, 0.27f, 1.0f};

}  // namespace tb
