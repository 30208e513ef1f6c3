#pragma once
// Internal to the driver module: how requests address objects, components
// and fields (the rules are in driver.h).
#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "engine/driver/driver.h"

namespace tb::driver {

// The object at the request's "path" (badRequest when absent, objectNotFound
// when nothing is there).
SceneObject& objectAt(Scene& scene, const Json& request);

// The component a request addresses. Without "component", the first
// component on the object at "path" for which `hasMember` holds; none is
// `missingType` (fieldNotFound or methodNotFound) naming `member`.
Component& addressedComponent(Scene& scene, const Json& request, const std::string& member,
                              const std::function<bool(const Component&)>& hasMember, const char* missingType);

// The value get reads for the request's "field" (and the object's active
// flag for "active" with a path and no component).
Json readAddressedField(Scene& scene, const Json& request);
// What set writes; returns the value read back.
Json writeAddressedField(Scene& scene, const Json& request, const Json& value);

}  // namespace tb::driver
