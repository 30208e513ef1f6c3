#pragma once
// A weak reference to a scene object or component that reads as none once
// its target is destroyed. Never dangles: every access resolves the id.
#include <cassert>
#include <concepts>

#include "engine/core/object.h"

namespace tb {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id_(target ? target->id() : ObjectId{}) {}
    Handle(T& target) : id_(target.id()) {}
    template <class U>
        requires std::derived_from<U, T>
    Handle(const Handle<U>& other) : id_(other.id()) {}

    // The target, or nullptr when there is none or it was destroyed.
    T* get() const { return static_cast<T*>(Object::lookup(id_)); }
    T* operator->() const {
        T* target = get();
        assert(target && "dereferenced a handle whose target is gone");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

    bool operator==(const Handle& other) const { return id_ == other.id_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    ObjectId id_;
};

}  // namespace tb
