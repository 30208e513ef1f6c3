/*
 * Looks members up by name in a component's type info and runs, reads or writes them in the
 * context of the component's own scene.
 */
#include "engine/core/late_binding.h"

#include "engine/core/scene.h"

namespace tb {

Component* liveInstance(const Scene& scene, std::string_view typeName) { return scene.findComponent(typeName); }

bool callReflected(Component& component, std::string_view method) {
    const MethodInfo* info = component.typeInfo().method(method);
    // A method that takes an argument counts as absent here.
    if (!info || info->arity != 0) return false;
    info->call(component, Json::array(), ReflectContext{&component.scene()});
    return true;
}

std::optional<Json> reflectedJson(Component& component, std::string_view name) {
    const FieldInfo* field = component.typeInfo().field(name);
    if (!field || !field->get) return std::nullopt;
    return field->get(component, ReflectContext{&component.scene()});
}

bool setReflectedJson(Component& component, std::string_view name, const Json& value) {
    const FieldInfo* field = component.typeInfo().field(name);
    if (!field || !field->set) return false;
    try {
        field->set(component, value, ReflectContext{&component.scene()});
    } catch (const ReflectError&) {
        return false;
    }
    return true;
}

}  // namespace tb
