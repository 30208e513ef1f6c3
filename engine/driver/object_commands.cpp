// find, tree, get, set, call and click: reading and driving scene objects.
#include "engine/core/handle_codec.h"
#include "engine/driver/internal/request_args.h"
#include "engine/driver/internal/scene_access.h"
#include "engine/driver/internal/session.h"

namespace tb::driver {
namespace {

// An empty ReflectContext is enough here, because no scene is needed to write plain numbers.
Json vec3(Vec3 v) { return JsonCodec<Vec3>::write(v, ReflectContext{}); }

// The host's objectScreen is asked first. If it is unset or returns nothing, the object's world
// position goes through worldToScreen instead. When that hook is unset too, or yields no point,
// the result is JSON null, so callers must accept a null "screen".
Json screenPoint(const Session& session, const SceneObject& object) {
    if (session.host.objectScreen)
        if (const std::optional<Vec2> point = session.host.objectScreen(object))
            return JsonCodec<Vec2>::write(*point, ReflectContext{});
    const Vec3 world = object.transform().position();
    if (!session.host.worldToScreen) return nullptr;
    const std::optional<Vec2> point = session.host.worldToScreen(world);
    return point ? JsonCodec<Vec2>::write(*point, ReflectContext{}) : Json(nullptr);
}

// Needs an object that was already found, which is why "exists" is simply true: a path that
// matches nothing has thrown in objectAt before this runs.
Json describe(const Session& session, const SceneObject& object) {
    const Transform& t = object.transform();
    Json components = Json::array();
    for (const auto& c : object.components()) components.push_back(c->typeName());
    Json out = detail::describeObject(&object);
    out["exists"] = true;
    out["position"] = vec3(t.position());
    out["euler"] = vec3(t.eulerAngles());
    out["scale"] = vec3(t.lossyScale());
    out["screen"] = screenPoint(session, object);
    out["components"] = std::move(components);
    return out;
}

// Recurses depth first and filters nothing, so inactive objects appear too and the two flags let
// the reader tell them apart. The call depth grows with the depth of the hierarchy.
Json treeOf(const SceneObject& object) {
    Json children = Json::array();
    for (const auto& child : object.children()) children.push_back(treeOf(*child));
    return Json{{"name", object.name()},
                {"active", object.activeSelf()},
                {"activeInHierarchy", object.activeInHierarchy()},
                {"children", std::move(children)}};
}

// A "click" that takes arguments does not count as a button, since the click command calls it with
// an empty array.
const MethodInfo* buttonPress(const Component& component) {
    const MethodInfo* click = component.typeInfo().method("click");
    return click && click->arity == 0 ? click : nullptr;
}

}  // namespace

// The handlers keep a reference to the session, so it must outlive them. Each one asks for the
// scene when a request arrives and does not hold on to one from registration.
void addObjectCommands(Driver& driver, Session& session) {
    driver.addCommand("find", [&session](const Json& request) {
        return Json{{"object", describe(session, objectAt(session.scene(), request))}};
    });

    driver.addCommand("tree", [&session](const Json& request) {
        Scene& scene = session.scene();
        // A missing or null "path" means the whole scene, while a path that names no object still
        // throws.
        const SceneObject& top = findArg(request, "path") ? objectAt(scene, request) : scene.root();
        return Json{{"tree", treeOf(top)}};
    });

    driver.addCommand("get", [&session](const Json& request) {
        return Json{{"value", readAddressedField(session.scene(), request)}};
    });

    driver.addCommand("set", [&session](const Json& request) {
        // Looks the key up directly because findArg treats null as absent. Here null is a value
        // that may be written, so only a missing key is rejected.
        const auto value = request.find("value");
        if (value == request.end()) throw badRequest("\"value\" is missing");
        return Json{{"value", writeAddressedField(session.scene(), request, *value)}};
    });

    driver.addCommand("call", [&session](const Json& request) {
        Scene& scene = session.scene();
        const std::string method = requireString(request, "method");
        const Json* given = findArg(request, "args");
        // Static, so that the reference below has an empty array to bind to and a given "args"
        // need not be copied.
        static const Json noArgs = Json::array();
        const Json& args = given ? *given : noArgs;
        if (!args.is_array()) throw badRequest("\"args\" must be an array");
        // With a path and no "component", the first component whose type has the method is chosen,
        // so component order decides between several.
        Component& component = addressedComponent(
            scene, request, method, [&method](const Component& c) { return c.typeInfo().method(method) != nullptr; },
            driver_error::methodNotFound);
        const MethodInfo* info = component.typeInfo().method(method);
        // Still needed after the lookup: a component named by "component" is returned without the
        // predicate being run.
        if (!info) throw DriverError(driver_error::methodNotFound, component.typeName() + " has no method " + method);
        // For a method of arity 0, [] passes and [1] is rejected.
        if (info->arity == 0 && !args.empty()) throw badRequest(method + " takes no arguments");
        return Json{{"value", info->call(component, args, ReflectContext{&scene})}};
    });

    driver.addCommand("click", [&session](const Json& request) {
        Scene& scene = session.scene();
        SceneObject& object = objectAt(scene, request);
        if (!object.activeInHierarchy()) throw badRequest(object.path() + " is not active");
        for (const auto& owned : object.components()) {
            // The press may add components to the object: keep nothing that
            // points into its list.
            Component& button = *owned;
            if (const MethodInfo* press = buttonPress(button)) {
                // Built before the press, so that nothing has to be read from the button once its
                // handler has run.
                Json reply{{"component", button.typeName()}};
                press->call(button, Json::array(), ReflectContext{&scene});
                // Leaving at once means one button is pressed per request, and the loop never
                // advances an iterator the press may have invalidated.
                return reply;
            }
        }
        throw DriverError(driver_error::componentNotFound, "no button on " + object.path());
    });
}

}  // namespace tb::driver
