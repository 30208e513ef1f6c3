#pragma once
// The index of the item a toy shows out of a fixed number of items (the next
// picture, dish, sheet or shape), looping from the last back to the first.
namespace tb {

class ItemCycler {
public:
    // `count` below 1 is taken as 1.
    explicit ItemCycler(int count, int current = 0);

    int count() const { return count_; }
    int current() const { return current_; }
    // Moves to the next item, the first after the last; returns it.
    int advance();
    // Jumps to `index`; false (and nothing changes) outside 0..count-1.
    bool select(int index);

private:
    int count_;
    int current_;
};

}  // namespace tb
