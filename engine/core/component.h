#pragma once
// A component lives on one scene object, which owns it. Its type is known by
// name through the reflection registry, so the driver and delayed calls can
// address it.
#include <string>

#include "engine/core/object.h"
#include "engine/core/reflection.h"

namespace tb {

class SceneObject;
class Transform;
class Scene;

class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;

    // The registered class of the most derived type given to SceneObject::add.
    const TypeInfo& typeInfo() const { return *type_; }
    const std::string& typeName() const { return type_->name(); }

protected:
    Component() = default;

private:
    friend class SceneObject;
    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
};

}  // namespace tb
