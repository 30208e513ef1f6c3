#include "games/puzzle/slidingtiles/rules/tile_board.h"

#include <algorithm>
#include <utility>

namespace tb::slidingtiles {

void shuffleIntoOneCycle(std::vector<int>& numbers, RandomGenerator& random) {
    for (int i = static_cast<int>(numbers.size()) - 1; i >= 1; --i) {
        const int j = random.range(0, i);
        std::swap(numbers[static_cast<std::size_t>(i)], numbers[static_cast<std::size_t>(j)]);
    }
}

TileBoard::TileBoard() : numbers_(kTiles) {
    for (int i = 0; i < kTiles; ++i) numbers_[static_cast<std::size_t>(i)] = i + 1;
}

int TileBoard::numberAt(int index) const {
    if (index < 0 || index >= kTiles) return 0;
    return numbers_[static_cast<std::size_t>(index)];
}

bool TileBoard::setTileNumbers(const std::vector<int>& numbers) {
    if (static_cast<int>(numbers.size()) != kTiles) return false;
    numbers_ = numbers;
    return true;
}

bool TileBoard::isSolvable() const {
    std::vector<int> sorted = numbers_;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return false;
    // With the gap in its home cell, a position is reachable exactly when the
    // tiles form an even permutation: every slide of the gap around a loop
    // and back home is an even number of swaps.
    int inversions = 0;
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        for (std::size_t j = i + 1; j < numbers_.size(); ++j)
            if (numbers_[i] > numbers_[j]) ++inversions;
    return inversions % 2 == 0;
}

}  // namespace tb::slidingtiles
