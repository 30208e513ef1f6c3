#pragma once
// The sliding-tile board: a square tray of cells, every cell but the last
// holding one numbered tile, the last one empty. The numbers printed on the
// tiles are reshuffled into a single cycle, so no tile keeps its number and
// the arrangement can always be slid back into order.
#include <vector>

#include "engine/math/random_generator.h"

namespace tb::slidingtiles {

// Shuffles `numbers` in place: for i from the last index down to 1, swaps
// element i with element j drawn from [0, i). Because j never equals i the
// result is one cycle through every position: nothing stays where it was.
void shuffleIntoOneCycle(std::vector<int>& numbers, RandomGenerator& random);

class TileBoard {
public:
    static constexpr int kSide = 4;
    static constexpr int kCells = kSide * kSide;
    static constexpr int kTiles = kCells - 1;  // the last cell is the gap

    // Tiles 1 .. 15 in order, the gap last.
    TileBoard();

    // The number on the tile in cell `index` (0 for the gap or outside the board).
    int numberAt(int index) const;
    const std::vector<int>& tileNumbers() const { return numbers_; }
    // Replaces the numbers of the fifteen tiles (cell order); false, changing
    // nothing, unless exactly kTiles numbers are given.
    bool setTileNumbers(const std::vector<int>& numbers);
    void shuffle(RandomGenerator& random) { shuffleIntoOneCycle(numbers_, random); }

    // True when the tiles, read in cell order with the gap in the last cell,
    // are an even permutation of distinct numbers: exactly the arrangements
    // sliding can bring back to ascending order. Repeated numbers have no
    // order to restore and count as unsolvable.
    bool isSolvable() const;
    // Column and row (row 0 at the top) of a cell.
    static int column(int index) { return index % kSide; }
    static int row(int index) { return index / kSide; }

private:
    std::vector<int> numbers_;
};

}  // namespace tb::slidingtiles
