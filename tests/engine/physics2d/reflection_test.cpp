// Every public field of the 2D physics components is reachable by name.
#include <string>
#include <vector>

#include "tests/engine/physics2d/physics2d_test_support.h"

namespace tb::test {
namespace {

// Checks that the 2D physics components can be reached by field name, as data-driven code would
// do. The first test looks up a table of names per type and expects a field for each. The second
// goes through the fields found that way to write and read values as JSON, with a context that
// carries the scene. Renaming a reflected field breaks the lookup here even when the C++ still
// compiles.
TEST(Physics2DReflection, PublicFieldsAreReflectedUnderTheirNames) {
    struct Case {
        const TypeInfo& type;
        std::vector<std::string> fields;
    };
    const std::vector<std::string> collider{"offset", "isTrigger", "material"};
    // The base list is taken by value, so appending changes a copy and the shared collider and
    // joint lists stay as they are for the next row.
    auto with = [](std::vector<std::string> base, std::vector<std::string> more) {
        base.insert(base.end(), more.begin(), more.end());
        return base;
    };
    const std::vector<std::string> joint{"connectedBody", "enableCollision"};
    const Case cases[] = {
        {typeInfoOf<Rigidbody2D>(),
         {"bodyType", "mass", "gravityScale", "drag", "angularDrag", "freezePositionX", "freezePositionY",
          "freezeRotation", "simulated", "velocity", "angularVelocity", "position", "rotation"}},
        {typeInfoOf<BoxCollider2D>(), with(collider, {"size"})},
        {typeInfoOf<CircleCollider2D>(), with(collider, {"radius"})},
        {typeInfoOf<PolygonCollider2D>(), with(collider, {"points"})},
        {typeInfoOf<EdgeCollider2D>(), with(collider, {"points"})},
        {typeInfoOf<SpringJoint2D>(),
         with(joint, {"anchor", "connectedAnchor", "autoConfigureConnectedAnchor", "distance", "autoConfigureDistance",
                      "dampingRatio", "frequency"})},
        {typeInfoOf<HingeJoint2D>(),
         with(joint, {"anchor", "connectedAnchor", "autoConfigureConnectedAnchor", "useLimits", "lowerAngle",
                      "upperAngle", "useMotor", "motorSpeed", "maxMotorTorque", "jointAngle", "jointSpeed"})},
        {typeInfoOf<FixedJoint2D>(),
         with(joint, {"anchor", "connectedAnchor", "autoConfigureConnectedAnchor", "dampingRatio", "frequency"})},
        {typeInfoOf<TargetJoint2D>(),
         with(joint, {"anchor", "target", "autoConfigureTarget", "maxForce", "dampingRatio", "frequency"})},
    };
    for (const Case& c : cases)
        for (const std::string& name : c.fields) EXPECT_NE(c.type.field(name), nullptr) << c.type.name() << "." << name;
    // Methods are looked up through their own call, apart from fields.
    EXPECT_NE(typeInfoOf<Rigidbody2D>().method("wakeUp"), nullptr);
}

TEST(Physics2DReflection, FieldsReadAndWriteThroughJson) {
    Scene scene;
    SceneObject& o = scene.createObject("Body");
    Rigidbody2D& rb = o.add<Rigidbody2D>();
    CircleCollider2D& circle = o.add<CircleCollider2D>();
    const ReflectContext ctx{&scene};
    // The JSON names bounciness alone; friction has to keep its 0.4, so a partial object changes
    // just the members it lists.
    typeInfoOf<CircleCollider2D>().field("material")->set(circle, Json{{"bounciness", 0.8}}, ctx);
    EXPECT_FLOAT_EQ(circle.material.bounciness, 0.8f);
    EXPECT_FLOAT_EQ(circle.material.friction, 0.4f);
    typeInfoOf<Rigidbody2D>().field("velocity")->set(rb, Json::array({1.5, 0}), ctx);
    // 1.5 and 0 are exact as floats, so the value read back can be compared for equality.
    EXPECT_EQ(typeInfoOf<Rigidbody2D>().field("velocity")->get(rb, ctx), Json::array({1.5, 0}));
    // The position field can be found by name, yet setting it by reflection throws instead of
    // moving the body.
    EXPECT_THROW(typeInfoOf<Rigidbody2D>().field("position")->set(rb, Json::array({0, 0}), ctx), ReflectError);
}

}  // namespace
}  // namespace tb::test
