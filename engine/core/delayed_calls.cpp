#include "engine/core/delayed_calls.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/scene.h"

namespace tb {

// Calls within this much of the current time are due, so that a delay of
// exactly n frames is not missed by rounding.
static constexpr double kDueEpsilon = 1e-6;

bool DelayedCalls::later(const Entry& a, const Entry& b) {
    if (a.due != b.due) return a.due > b.due;
    return a.seq > b.seq;
}

void DelayedCalls::push(Entry entry) {
    heap_.push_back(std::move(entry));
    std::push_heap(heap_.begin(), heap_.end(), later);
}

void DelayedCalls::schedule(Behaviour& target, const std::string& method, double due, double rate) {
    Behaviour::PendingName& name = target.pendingName(method);
    ++name.pending;
    push({due, nextSeq_++, target.id(), method, name.epoch, rate});
}

void DelayedCalls::cancel(Behaviour& target, const std::string& method) {
    Behaviour::PendingName& name = target.pendingName(method);
    ++name.epoch;
    name.pending = 0;
}

void DelayedCalls::cancelAll(Behaviour& target) {
    for (Behaviour::PendingName& name : target.pendingNames_) {
        ++name.epoch;
        name.pending = 0;
    }
}

void DelayedCalls::run(Scene& scene, double now) {
    std::vector<Entry> due;
    while (!heap_.empty() && heap_.front().due <= now + kDueEpsilon) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        due.push_back(std::move(heap_.back()));
        heap_.pop_back();
    }
    const ReflectContext context{&scene};
    for (Entry& entry : due) {
        auto* target = static_cast<Behaviour*>(Object::lookup(entry.target));
        if (!target) continue;
        const Behaviour::PendingName* name = target->findPendingName(entry.method);
        if (!name || name->epoch != entry.epoch) continue;  // cancelled
        if (entry.rate > 0.0) {
            Entry again = entry;
            again.due += entry.rate;
            again.seq = nextSeq_++;
            push(std::move(again));
        } else {
            --target->pendingName(entry.method).pending;
        }
        if (const MethodInfo* m = target->typeInfo().method(entry.method)) m->call(*target, Json::array(), context);
    }
}

}  // namespace tb
