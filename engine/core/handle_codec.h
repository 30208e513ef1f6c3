#pragma once
// Reflected fields that hold a scene object or a component read as
// {"path", "active", "activeInHierarchy"} of the object, or null when they
// hold none or what they held was destroyed. They are written from null, a
// path string, or an object with a "path".
#include <string>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/core/json_codec.h"
#include "engine/core/scene.h"

namespace tb {

namespace detail {
Json describeObject(const SceneObject* object);
// Resolves null, "path" or {"path": ...} (null resolves to no object);
// false when the value does not fit or names no object.
bool resolveObject(const Json& j, const ReflectContext& ctx, SceneObject*& out);
}  // namespace detail

template <class T>
struct JsonCodec<Handle<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static Json write(const Handle<T>& h, const ReflectContext&) {
        const T* target = h.get();
        if (!target) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>)
            return detail::describeObject(target);
        else
            return detail::describeObject(&target->object());
    }
    static bool read(const Json& j, Handle<T>& out, const ReflectContext& ctx) {
        SceneObject* object = nullptr;
        if (!detail::resolveObject(j, ctx, object)) return false;
        if (!object) {
            out = nullptr;
            return true;
        }
        if constexpr (std::is_same_v<T, SceneObject>) {
            out = object;
        } else {
            T* component = object->get<T>();
            if (!component) return false;
            out = component;
        }
        return true;
    }
};

template <>
struct JsonCodec<Template> {
    static Json write(const Template& t, const ReflectContext&) {
        return t.valid() ? Json(t.name()) : Json(nullptr);
    }
    static bool read(const Json&, Template&, const ReflectContext&) { return false; }  // built in code only
};

}  // namespace tb
