/*
 * Holds continuations under a mutex and runs the due ones outside it; the tick stamped on each
 * entry decides which drain may first take it.
 */
#include "services/app_services/main_thread_queue.h"

#include <algorithm>

namespace tb {

void MainThreadQueue::post(Continuation continuation, double notBefore) {
    // Calling an empty std::function would throw in drain(), so it is dropped here.
    if (!continuation) return;
    std::lock_guard lock(mutex_);
    entries_.push_back({notBefore, nextSequence_++, tick_, std::move(continuation)});
}

void MainThreadQueue::drain(double now) {
    std::vector<Entry> due;
    {
        std::lock_guard lock(mutex_);
        // Posted in the frame that ends with this drain: next time.
        auto ready = [&](const Entry& e) { return e.postedInTick < tick_ && e.notBefore <= now; };
        auto split = std::stable_partition(entries_.begin(), entries_.end(), [&](const Entry& e) { return !ready(e); });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(entries_.end()));
        entries_.erase(split, entries_.end());
    }
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.notBefore != b.notBefore ? a.notBefore < b.notBefore : a.sequence < b.sequence;
    });
    // Outside the lock: a continuation may post again.
    for (Entry& entry : due) entry.continuation();
    // Advanced only after the run: an entry posted during a drain at tick 4 is stamped 4, and the
    // next drain, at tick 5, may take it.
    std::lock_guard lock(mutex_);
    ++tick_;
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

}  // namespace tb
