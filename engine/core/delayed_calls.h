#pragma once
// The pending delayed calls of one scene, ordered by due time, then by the
// order they were scheduled. Used by Scene; behaviours go through
// Behaviour::invoke.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace tb {

class Behaviour;
class Scene;

class DelayedCalls {
public:
    // `rate` > 0 repeats the call every `rate` seconds.
    void schedule(Behaviour& target, std::string_view method, double due, double rate);
    void cancel(Behaviour& target, std::string_view method);
    void cancelAll(Behaviour& target);

    // Runs every call due by `now` (collected once, so calls scheduled while
    // they run wait for a later frame), skipping cancelled calls and calls
    // whose behaviour is gone.
    void run(Scene& scene, double now);

    // Calls in the queue, including cancelled ones not yet dropped.
    std::size_t queued() const { return heap_.size(); }

private:
    struct Entry {
        double due;
        std::uint64_t seq;
        double rate;
        ObjectId target;
        std::uint32_t name;   // index into the target's pending names
        std::uint32_t epoch;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
    };
    void push(const Entry& entry);
    void dropStale();

    std::vector<Entry> heap_;
    std::uint64_t nextSeq_ = 0;
    std::size_t stale_ = 0;  // entries known to be cancelled, still queued
};

}  // namespace tb
