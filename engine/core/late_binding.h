#pragma once
// Reaching a behaviour that cannot be included, by its class name and its
// reflected members: a shared helper calling into the game built on it, or
// the hub into one game. Every lookup answers "absent" (nullptr or false)
// when the behaviour, the member or the member's type is not there, so the
// caller simply does nothing.
//
//   if (Component* dice = liveInstance(scene, "GameManager")) callReflected(*dice, "destroydices");
//   if (auto* sound = reflectedField<Handle<AudioSource>>(*coins, "dragCoinSound")) ...
#include <optional>
#include <string_view>
#include <typeindex>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace tb {

class Scene;

// The first component of that class name anywhere in the scene (inactive
// objects included, as a static instance would be), or nullptr.
Component* liveInstance(const Scene& scene, std::string_view typeName);

// Runs a reflected method without arguments; false when there is none.
bool callReflected(Component& component, std::string_view method);

// The reflected plain field of that name when it has exactly type T.
template <class T>
T* reflectedField(Component& component, std::string_view name) {
    const FieldInfo* field = component.typeInfo().field(name);
    if (!field || !field->address || field->type != std::type_index(typeid(T))) return nullptr;
    return static_cast<T*>(field->address(component));
}

// Any reflected field or property (a class's static flag is reflected as a
// property) as JSON; nullopt when there is none.
std::optional<Json> reflectedJson(Component& component, std::string_view name);
// Writes a reflected field or property; false when there is none, it is
// read-only or the value does not fit.
bool setReflectedJson(Component& component, std::string_view name, const Json& value);

// The same, typed: nullopt (or false) also when the value is not a T.
template <class T>
std::optional<T> reflectedValue(Component& component, std::string_view name) {
    const std::optional<Json> json = reflectedJson(component, name);
    T value{};
    if (!json || !JsonCodec<T>::read(*json, value, ReflectContext{})) return std::nullopt;
    return value;
}
template <class T>
bool setReflectedValue(Component& component, std::string_view name, const T& value) {
    return setReflectedJson(component, name, JsonCodec<T>::write(value, ReflectContext{}));
}

}  // namespace tb
