/*
 * Keeps the bag as a plain list of keys, where a key's weight is how many copies of it add has
 * appended.
 */
#include "games/puzzle/blocks/rules/shape_bag.h"

#include "games/puzzle/blocks/rules/extentions.h"

namespace tb {

void ShapeBag::add(int blockID, int count) {
    for (int i = 0; i < count; ++i) pool_.push_back(blockID);
}

void ShapeBag::shuffle() {
    Extentions::Shuffle(pool_, [this](std::size_t i) {
        return static_cast<std::size_t>(generator_.range(0, static_cast<int>(i) + 1));
    });
}

int ShapeBag::takeFirst() {
    if (pool_.empty()) return -1;
    const int first = pool_.front();
    // The keys behind move up one place, so their shuffled order holds.
    pool_.erase(pool_.begin());
    return first;
}

}  // namespace tb
