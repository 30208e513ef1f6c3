#pragma once
// Counts the steps of one item (bubbles popped, spots cleaned) towards the
// number that completes it, and says so exactly once: on the step that
// reaches the target. Steps past the target count on without completing
// again until the counter is reset.
namespace tb {

struct CompletionCounter {
    int count = 0;
    int target = 0;  // 0 or less: never completes

    // One more step; true when this step reached the target.
    bool add() {
        ++count;
        return target > 0 && count == target;
    }
    bool complete() const { return target > 0 && count >= target; }
    void reset() { count = 0; }
};

}  // namespace tb
