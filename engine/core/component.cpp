/*
 * Both accessors go through the owning object, so object_ must be set.
 */
#include "engine/core/component.h"

#include "engine/core/scene_object.h"

namespace tb {

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }

}  // namespace tb
