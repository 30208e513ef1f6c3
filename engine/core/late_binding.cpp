#include "engine/core/late_binding.h"

#include "engine/core/scene.h"

namespace tb {

Component* liveInstance(const Scene& scene, std::string_view typeName) { return scene.findComponent(typeName); }

bool callReflected(Component& component, std::string_view method) {
    const MethodInfo* info = component.typeInfo().method(method);
    if (!info || info->arity != 0) return false;
    info->call(component, Json::array(), ReflectContext{&component.scene()});
    return true;
}

}  // namespace tb
