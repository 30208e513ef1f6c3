// Reflected fields and methods, as the driver and bindings use them.
#include <gtest/gtest.h>

#include "engine/core/handle_codec.h"
#include "engine/core/late_binding.h"
#include "engine/core/scene.h"

namespace tb {
namespace {

// One component with a member of each kind these tests push through reflection: int, float,
// string, vector, handle and list. The starting values matter to the tests: offset reads back as
// [1.0,2.0,3.0] and target begins empty.
class Gauge : public Behaviour {
public:
    int count = 3;
    float speed = 1.5f;
    std::string label = "g";
    Vec3 offset{1, 2, 3};
    Handle<SceneObject> target;
    std::vector<int> levels{1, 2};
    int add(int n) { return count += n; }
    // The strings given here are the names lookups use. A member left out of this list can't be
    // reached by name, and a method pointer brings its argument count and types with it.
    static void reflect(Reflection<Gauge>& r) {
        r.field("count", &Gauge::count);
        r.field("speed", &Gauge::speed);
        r.field("label", &Gauge::label);
        r.field("offset", &Gauge::offset);
        r.field("target", &Gauge::target);
        r.field("levels", &Gauge::levels);
        r.method("add", &Gauge::add);
    }
};

// Inherits its base's fields and methods.
class BigGauge : public Gauge {};

TEST(ReflectionTest, FieldsReadAndWriteAsJsonAndRejectWhatDoesNotFit) {
    Scene scene;
    Gauge& g = scene.createObject("G").add<Gauge>();
    const TypeInfo& type = g.typeInfo();
    // The context carries the scene because a handle field is written as a path, and a path has
    // meaning only inside a scene.
    const ReflectContext ctx{&scene};
    EXPECT_EQ(type.name(), "Gauge");
    EXPECT_EQ(type.field("offset")->get(g, ctx), Json::parse("[1.0,2.0,3.0]"));
    type.field("count")->set(g, 7, ctx);
    type.field("count")->set(g, 8.0, ctx);  // a whole float is an int
    EXPECT_EQ(g.count, 8);
    type.field("levels")->set(g, Json::parse("[4,5,6]"), ctx);
    EXPECT_EQ(g.levels, (std::vector<int>{4, 5, 6}));

    struct Bad {
        const char* field;
        Json value;
    };
    // A fractional number for an int, digits in a string, a bool for a float, two numbers for a
    // three-part vector, a list with one wrong element, and a path that leads to no object. Each
    // must throw, not convert.
    for (const Bad& bad : {Bad{"count", 2.5}, Bad{"count", "7"}, Bad{"speed", true}, Bad{"offset", Json::parse("[1,2]")},
                           Bad{"levels", Json::parse("[1,\"x\"]")}, Bad{"target", "No/Such/Object"}}) {
        EXPECT_THROW(type.field(bad.field)->set(g, bad.value, ctx), ReflectError) << bad.field;
    }
    EXPECT_EQ(g.levels, (std::vector<int>{4, 5, 6}));  // unchanged by the failed write

    // count is 8 from the earlier write, so adding 2 returns 10. The empty argument list that
    // follows must throw because add takes one argument.
    EXPECT_EQ(type.method("add")->call(g, Json::array({2}), ctx), 10);
    EXPECT_THROW(type.method("add")->call(g, Json::array(), ctx), ReflectError);
    // BigGauge has no reflect of its own, so it runs its base's, yet its type info carries its own
    // name.
    EXPECT_EQ(typeInfoOf<BigGauge>().name(), "BigGauge");
    EXPECT_NE(typeInfoOf<BigGauge>().method("add"), nullptr);
}

TEST(ReflectionTest, ObjectFieldsReadAsPathAndFlagsThenNullOnceDestroyed) {
    Scene scene;
    Gauge& g = scene.createObject("G").add<Gauge>();
    SceneObject& panel = scene.createObject("Canvas").addChild("Panel");
    const ReflectContext ctx{&scene};
    const FieldInfo& target = *g.typeInfo().field("target");
    EXPECT_TRUE(target.get(g, ctx).is_null());
    target.set(g, "Canvas/Panel", ctx);
    // Panel is switched off before the read so that both flags in the reply differ from their
    // usual true.
    panel.setActive(false);
    EXPECT_EQ(target.get(g, ctx), Json::parse(R"({"path":"Canvas/Panel","active":false,"activeInHierarchy":false})"));
    scene.destroy(panel);
    // A frame runs between destroy and the read, so the handle is checked once the destruction has
    // been carried through.
    scene.frame(1.0f / 60.0f);
    EXPECT_TRUE(target.get(g, ctx).is_null());
}

// Code that cannot include a class reaches it by name, and gets "absent"
// rather than a wrong type or a crash.
TEST(ReflectionTest, LateBindingFindsTypedFieldsAndMethodsByName) {
    Scene scene;
    SceneObject& holder = scene.createObject("Holder");
    // The holder is inactive on purpose: liveInstance must still find a component on a
    // switched-off object.
    holder.setActive(false);
    Gauge& g = holder.add<Gauge>();
    ASSERT_EQ(liveInstance(scene, "Gauge"), &g);
    EXPECT_EQ(liveInstance(scene, "Missing"), nullptr);

    // The lookup gives a pointer to the member itself, not a copy, so writing 41 through it
    // changes g.count.
    ASSERT_NE(reflectedField<int>(g, "count"), nullptr);
    *reflectedField<int>(g, "count") = 41;
    EXPECT_EQ(g.count, 41);
    EXPECT_EQ(reflectedField<float>(g, "count"), nullptr);  // wrong type
    EXPECT_EQ(reflectedField<int>(g, "nothing"), nullptr);
    EXPECT_EQ(reflectedField<Handle<SceneObject>>(g, "target"), &g.target);

    EXPECT_FALSE(callReflected(g, "add"));  // needs an argument
    EXPECT_FALSE(callReflected(g, "nothing"));
}

// A static flag reflected as a property, as a hub flag is.
class Flagged : public Behaviour {
public:
    // Being static, this value is shared by all instances and outlives the scene, so a test that
    // raises it has to lower it again.
    static inline bool raised = false;
    static void reflect(Reflection<Flagged>& r) {
        r.property<Flagged, bool>("raised", [](const Flagged&) { return raised; }, [](Flagged&, bool v) { raised = v; });
        // With no setter given, the property can be read, but a write returns false.
        r.property<Flagged, int>("readOnly", [](const Flagged&) { return 7; });
    }
};

TEST(ReflectionTest, LateBindingReadsAndWritesPropertiesByValue) {
    Scene scene;
    Flagged& f = scene.createObject("Holder").add<Flagged>();
    EXPECT_TRUE(setReflectedValue(f, "raised", true));
    EXPECT_TRUE(Flagged::raised);
    EXPECT_EQ(reflectedValue<bool>(f, "raised"), true);
    EXPECT_EQ(reflectedValue<int>(f, "readOnly"), 7);
    EXPECT_FALSE(setReflectedValue(f, "readOnly", 1));
    // A string can't become a bool, so the write reports false and does not throw.
    EXPECT_FALSE(setReflectedValue(f, "raised", std::string("yes")));  // does not fit
    EXPECT_EQ(reflectedValue<bool>(f, "nothing"), std::nullopt);
    EXPECT_EQ(reflectedValue<std::string>(f, "raised"), std::nullopt);  // wrong type
    Flagged::raised = false;
}

}  // namespace
}  // namespace tb
