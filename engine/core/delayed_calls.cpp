#include "engine/core/delayed_calls.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/scene.h"

namespace tb {

// Calls within this much of the current time are due, so that a delay of
// exactly n frames is not missed by rounding.
static constexpr double kDueEpsilon = 1e-6;

void DelayedCalls::push(const Entry& entry) {
    heap_.push_back(entry);
    std::push_heap(heap_.begin(), heap_.end(), Later{});
}

void DelayedCalls::schedule(Behaviour& target, std::string_view method, double due, double rate) {
    Behaviour::PendingName& name = target.pendingName(method);
    ++name.pending;
    const auto index = static_cast<std::uint32_t>(&name - target.pendingNames_.data());
    push({due, nextSeq_++, rate, target.id(), index, name.epoch});
}

void DelayedCalls::cancel(Behaviour& target, std::string_view method) {
    Behaviour::PendingName& name = target.pendingName(method);
    stale_ += static_cast<std::size_t>(name.pending);
    ++name.epoch;
    name.pending = 0;
    dropStale();
}

void DelayedCalls::cancelAll(Behaviour& target) {
    for (Behaviour::PendingName& name : target.pendingNames_) {
        stale_ += static_cast<std::size_t>(name.pending);
        ++name.epoch;
        name.pending = 0;
    }
    dropStale();
}

// Cancelled calls would otherwise wait in the queue until their due time; a
// behaviour that cancels and schedules a long delay every frame must not
// grow it without bound.
void DelayedCalls::dropStale() {
    if (stale_ < 64 || stale_ * 2 < heap_.size()) return;
    std::erase_if(heap_, [](const Entry& e) {
        auto* target = static_cast<Behaviour*>(Object::lookup(e.target));
        return !target || target->pendingNames_[e.name].epoch != e.epoch;
    });
    std::make_heap(heap_.begin(), heap_.end(), Later{});
    stale_ = 0;
}

void DelayedCalls::run(Scene& scene, double now) {
    std::vector<Entry> due;
    while (!heap_.empty() && heap_.front().due <= now + kDueEpsilon) {
        std::pop_heap(heap_.begin(), heap_.end(), Later{});
        due.push_back(heap_.back());
        heap_.pop_back();
    }
    if (due.empty()) return;
    const ReflectContext context{&scene};
    const Json noArguments = Json::array();
    for (const Entry& entry : due) {
        auto* target = static_cast<Behaviour*>(Object::lookup(entry.target));
        if (!target) continue;
        Behaviour::PendingName& name = target->pendingNames_[entry.name];
        if (name.epoch != entry.epoch) {  // cancelled
            if (stale_ > 0) --stale_;
            continue;
        }
        if (entry.rate > 0.0) {
            Entry again = entry;
            again.due += entry.rate;
            again.seq = nextSeq_++;
            push(again);
        } else {
            --name.pending;
        }
        // The call may schedule more and so move the names: nothing of
        // `name` is used after this point.
        if (const MethodInfo* m = name.method) m->call(*target, noArguments, context);
    }
}

}  // namespace tb
