/*
 * Finds the object, component or field that a request addresses, and reads or writes fields
 * through reflection. Component lookup takes a predicate, so that fields and methods can share the
 * same addressing rules. Reading and writing try the same cases in the same order: the object's
 * active flag, a Behaviour's enabled flag, then a reflected field. Failures are thrown as
 * DriverError, whose type tells a missing object, component or member apart.
 */
#include "engine/driver/internal/scene_access.h"

#include "engine/driver/internal/request_args.h"

namespace tb::driver {
namespace {

// Behaviours that reflect no "enabled" field still have one.
bool pseudoEnabled(const Component& component, std::string_view field) {
    // A reflected "enabled" takes precedence and goes the ordinary way. The dynamic_cast here is
    // what makes the later static_casts to Behaviour valid.
    return field == "enabled" && dynamic_cast<const Behaviour*>(&component) && !component.typeInfo().field(field);
}

bool hasField(const Component& component, const std::string& field) {
    return component.typeInfo().field(field) || pseudoEnabled(component, field);
}

// The object's own flag: "active" on a path without a component.
bool addressesActiveFlag(const Json& request, const std::string& field) {
    // Once "component" is given, "active" is looked up as a field of that component like any other
    // name.
    return field == "active" && findArg(request, "path") && !findArg(request, "component");
}

Component& fieldOwner(Scene& scene, const Json& request, const std::string& field) {
    return addressedComponent(
        scene, request, field, [&field](const Component& c) { return hasField(c, field); },
        driver_error::fieldNotFound);
}

// The check matters when the request names a component, since fieldOwner then returns it without
// asking whether it has the field.
const FieldInfo& fieldOf(const Component& component, const std::string& field) {
    const FieldInfo* info = component.typeInfo().field(field);
    if (!info) throw DriverError(driver_error::fieldNotFound, component.typeName() + " has no field " + field);
    return *info;
}

}  // namespace

SceneObject& objectAt(Scene& scene, const Json& request) {
    const std::string path = requireString(request, "path");
    SceneObject* object = scene.findPath(path);
    if (!object) throw DriverError(driver_error::objectNotFound, "no object at " + path);
    return *object;
}

// A path with a type gives that type on that object, a path alone gives the first component that
// satisfies hasMember, and a type alone searches the scene. Only the path-alone case uses
// hasMember and missingType, so callers must check for the member themselves.
Component& addressedComponent(Scene& scene, const Json& request, const std::string& member,
                              const std::function<bool(const Component&)>& hasMember, const char* missingType) {
    const std::optional<std::string> type = optionalString(request, "component");
    if (findArg(request, "path")) {
        SceneObject& object = objectAt(scene, request);
        if (type) {
            Component* component = object.getByTypeName(*type);
            if (!component) throw DriverError(driver_error::componentNotFound, "no " + *type + " on " + object.path());
            return *component;
        }
        for (const auto& component : object.components())
            if (hasMember(*component)) return *component;
        throw DriverError(missingType, "no component on " + object.path() + " has " + member);
    }
    if (!type) throw badRequest("give \"path\" or \"component\"");
    Component* component = scene.findComponent(*type);
    if (!component) throw DriverError(driver_error::componentNotFound, "no " + *type + " in the scene");
    return *component;
}

Json readAddressedField(Scene& scene, const Json& request) {
    const std::string field = requireString(request, "field");
    if (addressesActiveFlag(request, field)) return objectAt(scene, request).activeSelf();
    const Component& component = fieldOwner(scene, request, field);
    // Has to come before fieldOf, which would throw for an "enabled" that is not reflected.
    if (pseudoEnabled(component, field)) return static_cast<const Behaviour&>(component).enabled();
    return fieldOf(component, field).get(component, ReflectContext{&scene});
}

Json writeAddressedField(Scene& scene, const Json& request, const Json& value) {
    const std::string field = requireString(request, "field");
    if (addressesActiveFlag(request, field)) {
        // Without this check, get<bool> would throw the JSON library's own exception in place of a
        // DriverError.
        if (!value.is_boolean()) throw badRequest("\"active\" takes true or false");
        SceneObject& object = objectAt(scene, request);
        object.setActive(value.get<bool>());
        return object.activeSelf();
    }
    Component& component = fieldOwner(scene, request, field);
    if (pseudoEnabled(component, field)) {
        if (!value.is_boolean()) throw badRequest("\"enabled\" takes true or false");
        auto& behaviour = static_cast<Behaviour&>(component);
        behaviour.setEnabled(value.get<bool>());
        return behaviour.enabled();
    }
    const FieldInfo& info = fieldOf(component, field);
    // Tested before the setter is called, because a field may have none.
    if (!info.set) throw badRequest("field " + field + " is read-only");
    const ReflectContext context{&scene};
    info.set(component, value, context);
    // Replies with what the component holds after the write, which can differ from what was sent:
    // a float field gives 0.1 back as the nearest float.
    return info.get(component, context);
}

}  // namespace tb::driver
