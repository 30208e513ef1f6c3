#pragma once
// What a button does when pressed: a list of bindings that call a reflected
// method by name on a target component (the scene's wiring, readable by the
// driver), with an int argument where the binding gives one, plus plain C++
// callbacks. Bindings to a destroyed target, or to a method the target does
// not have, are skipped with a warning.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/json_codec.h"

namespace tb {

struct UiEventBinding {
    Handle<Component> target;
    std::string method;
    std::optional<int> argument;
};

class UiEvent {
public:
    void addBinding(Component& target, std::string method);
    void addBinding(Component& target, std::string method, int argument);
    void addListener(std::function<void()> listener);
    // Removes the C++ callbacks; the bindings stay.
    void removeAllListeners() { listeners_.clear(); }
    void clear();

    // Bindings first, in order, then callbacks. Callers may change the
    // event while it runs; the change applies from the next invoke.
    void invoke(Scene* scene = nullptr) const;

    const std::vector<UiEventBinding>& bindings() const { return bindings_; }
    std::size_t listenerCount() const { return listeners_.size(); }

private:
    std::vector<UiEventBinding> bindings_;
    std::vector<std::function<void()>> listeners_;
};

// Reads as [{"path", "component", "method", "argument"}, ...]; the wiring is
// built in code, so it cannot be written.
template <>
struct JsonCodec<UiEvent> {
    static Json write(const UiEvent& event, const ReflectContext& ctx);
    static bool read(const Json&, UiEvent&, const ReflectContext&) { return false; }
};

}  // namespace tb
