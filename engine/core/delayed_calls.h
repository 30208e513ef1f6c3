#pragma once
// The pending delayed calls of one scene, ordered by due time, then by the
// order they were scheduled. Used by Scene; behaviours go through
// Behaviour::invoke.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace tb {

class Behaviour;
class Scene;

class DelayedCalls {
public:
    // `rate` > 0 repeats the call every `rate` seconds.
    void schedule(Behaviour& target, const std::string& method, double due, double rate);
    void cancel(Behaviour& target, const std::string& method);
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
        ObjectId target;
        std::string method;
        std::uint32_t epoch;
        double rate;
    };
    static bool later(const Entry& a, const Entry& b);
    void push(Entry entry);

    std::vector<Entry> heap_;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace tb
