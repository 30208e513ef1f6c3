/*
 * Bindings are checked twice: addBinding throws at once when the target does not reflect the
 * method, while invoke looks target and method up again and only logs what no longer resolves,
 * then goes on to the next binding. The JSON writer walks the same bindings and leaves the
 * callbacks out.
 */
#include "engine/ui/ui_event.h"

#include "engine/core/handle_codec.h"
#include "platform/log.h"

namespace tb {

namespace {

// A binding names a method the target reflects; one that takes an argument
// needs a binding that gives one (an argument a method does not take is
// ignored).
void requireMethod(const Component& target, const std::string& method, bool argumentGiven) {
    const MethodInfo* info = target.typeInfo().method(method);
    // A surplus argument passes, because invoke hands one over only when the arity is 1.
    if (!info || (info->arity == 1 && !argumentGiven))
        throw UnknownMethodName("ui event: " + target.typeName() + " has no method " + method +
                                (argumentGiven ? "" : " without arguments"));
}

}  // namespace

void UiEvent::addBinding(Component& target, std::string method) {
    requireMethod(target, method, false);
    bindings_.push_back({Handle<Component>(target), std::move(method), std::nullopt});
}

void UiEvent::addBinding(Component& target, std::string method, int argument) {
    requireMethod(target, method, true);
    bindings_.push_back({Handle<Component>(target), std::move(method), argument});
}

void UiEvent::addListener(std::function<void()> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void UiEvent::clear() {
    bindings_.clear();
    listeners_.clear();
}

void UiEvent::invoke(Scene* scene) const {
    // Both lists are copied because a called method or callback may add to or clear this event,
    // which would invalidate iterators into the members.
    const std::vector<UiEventBinding> bindings = bindings_;
    const std::vector<std::function<void()>> listeners = listeners_;
    for (const UiEventBinding& b : bindings) {
        // Resolved inside the loop, not up front, since an earlier binding may have destroyed this
        // target.
        Component* target = b.target.get();
        if (!target) {
            logWarning("ui event: the target of " + b.method + " is gone");
            continue;
        }
        const MethodInfo* method = target->typeInfo().method(b.method);
        if (!method) {
            logWarning("ui event: " + target->typeName() + " has no method " + b.method);
            continue;
        }
        Json args = Json::array();
        if (method->arity == 1) {
            if (!b.argument) {
                logWarning("ui event: " + b.method + " needs an argument and the binding gives none");
                continue;
            }
            args.push_back(*b.argument);
        }
        try {
            // Only ReflectError is caught; another exception leaves invoke, and the remaining
            // bindings and callbacks do not run.
            method->call(*target, args, ReflectContext{scene});
        } catch (const ReflectError& e) {
            logWarning("ui event: " + b.method + ": " + e.what());
        }
    }
    for (const auto& listener : listeners) listener();
}

Json JsonCodec<UiEvent>::write(const UiEvent& event, const ReflectContext&) {
    Json out = Json::array();
    for (const UiEventBinding& b : event.bindings()) {
        const Component* target = b.target.get();
        // A binding whose target is gone still gets an entry, with a null component, so entries
        // keep the order and number of the bindings.
        Json entry = target ? detail::describeObject(&target->object()) : Json::object();
        entry["component"] = target ? Json(target->typeName()) : Json(nullptr);
        entry["method"] = b.method;
        entry["argument"] = b.argument ? Json(*b.argument) : Json(nullptr);
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace tb
