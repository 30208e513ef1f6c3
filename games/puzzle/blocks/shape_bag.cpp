/*
 * Keeps shape keys in a vector that is filled by weight, shuffled with the bag's own seeded
 * generator and dealt from the front.
 */
#include "games/puzzle/blocks/shape_bag.h"

#include "games/puzzle/blocks/extentions.h"

namespace tb {

void ShapeBag::add(int blockID, int count) {
    for (int i = 0; i < count; ++i) pool_.push_back(blockID);
}

void ShapeBag::shuffle() {
    // The picker's range includes i, so an entry may stay in place.
    Extentions::Shuffle(pool_, [this](std::size_t i) {
        return std::uniform_int_distribution<std::size_t>(0, i)(generator_);
    });
}

int ShapeBag::takeFirst() {
    if (pool_.empty()) return -1;
    const int first = pool_.front();
    pool_.erase(pool_.begin());
    return first;
}

}  // namespace tb
