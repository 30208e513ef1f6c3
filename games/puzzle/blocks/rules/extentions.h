#pragma once
// Small helpers of the block puzzle: reading a whole number out of a name
// and shuffling a list in place.
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace tb {

struct Extentions {
    // The decimal value of `s` (an optional sign, digits, surrounding
    // blanks allowed), or 0 when `s` is not such a number or does not fit
    // an int. `defaultResult` is what a caller would have started from; a
    // failed read still gives 0, as every caller relies on.
    static int TryParseInt(std::string_view s, int defaultResult = 0);

    // Fisher-Yates: for i from count - 1 down to 1, j uniform in [0, i],
    // swap the elements at i and j. `pick(i)` answers j.
    template <class T, class Pick>
    static void Shuffle(std::vector<T>& list, Pick&& pick) {
        for (std::size_t i = list.size(); i-- > 1;) {
            const std::size_t j = pick(i);
            std::swap(list[i], list[j < i ? j : i]);
        }
    }
};

}  // namespace tb
