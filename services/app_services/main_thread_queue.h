#pragma once
// Continuations handed to the main loop. Any thread may post; the main loop
// runs them in drain(), once per frame. A continuation runs at the earliest
// in the drain after the one that follows its posting, so an answer never
// arrives inside the call that asked for it, nor in the same frame.
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace tb {

class MainThreadQueue {
public:
    using Continuation = std::function<void()>;

    // Runs no earlier than `notBefore` (the main loop's unscaled seconds).
    void post(Continuation continuation, double notBefore = 0.0);

    // Runs the continuations that are due, in order of due time, then of
    // posting, except those posted since the last drain ended: they wait for
    // the next one (as do those posted while it runs).
    void drain(double now);

    std::size_t pending() const;

private:
    struct Entry {
        double notBefore;
        std::uint64_t sequence;
        std::uint64_t postedInTick;
        Continuation continuation;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::uint64_t nextSequence_ = 0;
    std::uint64_t tick_ = 0;  // drains completed so far
};

}  // namespace tb
