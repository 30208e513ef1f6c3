#pragma once
// List utilities of the patience game that need nothing but the standard
// library and the plain random generator: an in-place shuffle and the
// removal of elements by index.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/math/random_generator.h"

namespace tb {

namespace ExtensionMethods_Generic {

// For each position p from the first to the one before last, swaps it with
// a position drawn from [p, count). Fewer than two elements: unchanged.
template <class T>
void CardsShuffle(std::vector<T>& list, RandomGenerator& random) {
    const int count = static_cast<int>(list.size());
    for (int p = 0; p + 1 < count; ++p) {
        const int j = random.range(p, count);
        std::swap(list[static_cast<std::size_t>(p)], list[static_cast<std::size_t>(j)]);
    }
}

// Removes and returns the element at `index` (a default value when there is none).
template <class T>
T Grab(std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return T{};
    T taken = std::move(list[static_cast<std::size_t>(index)]);
    list.erase(list.begin() + index);
    return taken;
}

// Removes and returns the `count` elements from `index`, as far as the list reaches.
template <class T>
std::vector<T> Grab(std::vector<T>& list, int index, int count) {
    const int size = static_cast<int>(list.size());
    if (index < 0 || index >= size || count <= 0) return {};
    const int end = count > size - index ? size : index + count;
    std::vector<T> taken(std::make_move_iterator(list.begin() + index), std::make_move_iterator(list.begin() + end));
    list.erase(list.begin() + index, list.begin() + end);
    return taken;
}

}  // namespace ExtensionMethods_Generic
}  // namespace tb
