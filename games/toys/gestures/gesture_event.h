#pragma once
// A list of handlers a scene binds to one gesture of a touch component
// (press, drag, tap, swipe...). Handlers run in the order they were added.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/json_codec.h"

namespace tb {

template <class Arg>
class GestureEvent {
public:
    using Listener = std::function<void(Arg)>;

    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // A handler may add or remove handlers; the change applies from the
    // next invoke.
    void invoke(Arg arg) const {
        const std::vector<Listener> current = listeners_;
        for (const Listener& listener : current) listener(arg);
    }

private:
    std::vector<Listener> listeners_;
};

// Reads as the number of bound handlers; handlers are bound in code only.
template <class Arg>
struct JsonCodec<GestureEvent<Arg>> {
    static Json write(const GestureEvent<Arg>& event, const ReflectContext&) { return event.listenerCount(); }
    static bool read(const Json&, GestureEvent<Arg>&, const ReflectContext&) { return false; }
};

}  // namespace tb
