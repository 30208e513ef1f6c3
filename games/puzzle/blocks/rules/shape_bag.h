#pragma once
// The bag shapes are dealt from: every shape's key put in as often as its
// weight, shuffled, and taken from the front. A full pass through the bag
// deals every shape exactly as often as its weight; an empty bag is filled
// and shuffled again by its owner. Seeded, so a deal can be replayed.
#include <cstdint>
#include <vector>

#include "engine/math/random_generator.h"

namespace tb {

class ShapeBag {
public:
    explicit ShapeBag(std::uint32_t seed = 1u) : generator_(seed) {}

    void clear() { pool_.clear(); }
    // Appends `count` copies of `blockID` (none when count <= 0).
    void add(int blockID, int count);
    // Shuffles the whole bag.
    void shuffle();
    bool empty() const { return pool_.empty(); }
    // Takes the front key out of the bag; -1 when the bag is empty.
    int takeFirst();

    const std::vector<int>& pool() const { return pool_; }

private:
    RandomGenerator generator_;
    std::vector<int> pool_;
};

}  // namespace tb
