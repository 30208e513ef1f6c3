/*
 * Handles go to JSON as path and flags, but come back by path alone; the active flags are ignored
 * on reading.
 */
#include "engine/core/handle_codec.h"

namespace tb::detail {

Json describeObject(const SceneObject* object) {
    if (!object) return nullptr;
    return Json{{"path", object->path()}, {"active", object->activeSelf()}, {"activeInHierarchy", object->activeInHierarchy()}};
}

bool resolveObject(const Json& j, const ReflectContext& ctx, SceneObject*& out) {
    out = nullptr;
    if (j.is_null()) return true;
    const Json* path = &j;
    if (j.is_object()) {
        auto it = j.find("path");
        if (it == j.end()) return false;
        path = &*it;
    }
    // Null was accepted above, so it needs no scene; a path does.
    if (!path->is_string() || !ctx.scene) return false;
    out = ctx.scene->findPath(path->get<std::string>());
    return out != nullptr;
}

}  // namespace tb::detail
