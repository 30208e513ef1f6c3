/*
 * Keeps an index within 0..count-1; the constructor starts at 0, so a `current` that select
 * refuses leaves item 0.
 */
#include "common/progress/item_cycler.h"

namespace tb {

ItemCycler::ItemCycler(int count, int current) : count_(count < 1 ? 1 : count), current_(0) { select(current); }

int ItemCycler::advance() {
    current_ = current_ + 1 >= count_ ? 0 : current_ + 1;
    return current_;
}

bool ItemCycler::select(int index) {
    if (index < 0 || index >= count_) return false;
    current_ = index;
    return true;
}

}  // namespace tb
