// Animator: transitions, triggers, exit time, play, enable/disable, events, tracks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/scene.h"

namespace tb {
namespace {

// Tests count frames in this unit. A state shows time 0 on its first frame, so n frames bring it
// to (n - 1) / 60 seconds.
constexpr float kFrame = 1.0f / 60.0f;

// Records the animation events it receives, in order.
class Receiver : public Behaviour {
public:
    std::vector<std::string> calls;
    void hit() { calls.push_back("hit"); }
    void mark(std::string label) { calls.push_back(label); }
    void count(int n) { calls.push_back("count " + std::to_string(n)); }
    void weigh(float w) { calls.push_back("weigh " + std::to_string(w)); }
    // Animation events look up their handlers by these names, so a method missing here would not
    // be called.
    static void reflect(Reflection<Receiver>& r) {
        r.method("hit", &Receiver::hit);
        r.method("mark", &Receiver::mark);
        r.method("count", &Receiver::count);
        r.method("weigh", &Receiver::weigh);
    }
};

// Fields and a setter that clip tracks write.
class Face : public Behaviour {
public:
    Color tint = Color::white();
    float smile = 0.0f;  // a blend-shape weight
    int sprite = 0;
    // The value -1 is used by no key, so it would show that pick was never called.
    int picked = -1;
    void pick(int index) { picked = index; }
    static void reflect(Reflection<Face>& r) {
        r.field("tint", &Face::tint);
        r.field("smile", &Face::smile);
        r.field("sprite", &Face::sprite);
        // Registered as a method, not a field: a discrete track named "pick" calls it with the
        // key's value, while one named "sprite" writes the field.
        r.method("pick", &Face::pick);
    }
};

// The panel rises from 0 to 2 in one second, so its height is twice the clip time and the tests
// can read the time from it.
std::shared_ptr<AnimationClip> slideClip(WrapMode wrap = WrapMode::Once) {
    auto clip = std::make_shared<AnimationClip>("Slide", wrap);
    clip->addPositionTrack("Panel", {{0.0f, {0, 0, 0}}, {1.0f, {0, 2, 0}}});
    return clip;
}

// A clip of `length` seconds with events "mark(label)" at the given times.
std::shared_ptr<AnimationClip> markedClip(float length, WrapMode wrap,
                                          const std::vector<std::pair<float, std::string>>& marks) {
    auto clip = std::make_shared<AnimationClip>("Marked", wrap);
    // The clip has no tracks, so its length has to be set explicitly.
    clip->setLength(length);
    for (const auto& [time, label] : marks) clip->addEvent(time, "mark", label);
    return clip;
}

class AnimatorTest : public ::testing::Test {
public:
    void step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) scene.frame(dt);
    }
    // An object "Door" with a child "Panel", a Receiver and an Animator.
    Animator& make(std::shared_ptr<AnimatorController> controller) {
        // Each call adds another Door to the same scene and points receiver at the newest one.
        // panel() looks its object up by path, so tests that call this in a loop do not use it.
        SceneObject& door = scene.createObject("Door");
        door.addChild("Panel");
        receiver = &door.add<Receiver>();
        return door.add<Animator>(std::move(controller));
    }
    Transform& panel() { return scene.findPath("Door/Panel")->transform(); }

protected:
    Scene scene;
    Receiver* receiver = nullptr;
};

TEST_F(AnimatorTest, TransitionsFollowEachKindOfParameter) {
    struct Case {
        const char* name;
        ParameterType type;
        // Booleans use this number too: 1 makes the parameter start as true.
        float defaultValue;
        ConditionMode mode;
        float threshold;
        std::function<void(Animator&)> set;
        bool moves;
    };
    // The cases on a limit show that comparisons are strict: 2 is not greater than 2, nor 0.5
    // greater than 0.5. In the last case setFloat on an Int parameter is ignored, so p stays 0 and
    // the condition fails.
    const Case cases[] = {
        {"bool true", ParameterType::Bool, 0, ConditionMode::If, 0, [](Animator& a) { a.setBool("p", true); }, true},
        {"bool unset", ParameterType::Bool, 0, ConditionMode::If, 0, [](Animator&) {}, false},
        {"bool false", ParameterType::Bool, 1, ConditionMode::IfNot, 0, [](Animator& a) { a.setBool("p", false); },
         true},
        {"trigger", ParameterType::Trigger, 0, ConditionMode::If, 0, [](Animator& a) { a.setTrigger("p"); }, true},
        {"trigger reset", ParameterType::Trigger, 0, ConditionMode::If, 0,
         [](Animator& a) {
             // Both calls come before the next frame, so the transition never gets to see the
             // trigger.
             a.setTrigger("p");
             a.resetTrigger("p");
         },
         false},
        {"int greater", ParameterType::Int, 0, ConditionMode::Greater, 2, [](Animator& a) { a.setInteger("p", 3); },
         true},
        {"int not greater", ParameterType::Int, 0, ConditionMode::Greater, 2,
         [](Animator& a) { a.setInteger("p", 2); }, false},
        {"int less", ParameterType::Int, 0, ConditionMode::Less, 0, [](Animator& a) { a.setInteger("p", -1); }, true},
        {"int equals", ParameterType::Int, 0, ConditionMode::Equals, 4, [](Animator& a) { a.setInteger("p", 4); },
         true},
        {"int not equal", ParameterType::Int, 0, ConditionMode::Equals, 4, [](Animator& a) { a.setInteger("p", 5); },
         false},
        {"int differs", ParameterType::Int, 0, ConditionMode::NotEqual, 0, [](Animator& a) { a.setInteger("p", 1); },
         true},
        {"float greater", ParameterType::Float, 0, ConditionMode::Greater, 0.5f,
         [](Animator& a) { a.setFloat("p", 0.6f); }, true},
        {"float at threshold", ParameterType::Float, 0, ConditionMode::Greater, 0.5f,
         [](Animator& a) { a.setFloat("p", 0.5f); }, false},
        {"float less", ParameterType::Float, 1, ConditionMode::Less, 0.5f, [](Animator& a) { a.setFloat("p", 0.2f); },
         true},
        {"wrong type refused", ParameterType::Int, 0, ConditionMode::Greater, 0,
         [](Animator& a) { a.setFloat("p", 3.0f); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto controller = std::make_shared<AnimatorController>();
        controller->addParameter("p", c.type, c.defaultValue);
        controller->addState("A", slideClip());
        controller->addState("B", slideClip());
        controller->addTransition("A", "B").when("p", c.mode, c.threshold);
        Animator& animator = make(controller);
        // Enters A with the default value, which meets none of the conditions. The change made
        // next is therefore the sole reason for a move to B.
        step();
        c.set(animator);
        step();
        EXPECT_EQ(animator.currentStateName(), c.moves ? "B" : "A");
    }
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionTakesIt) {
    auto controller = std::make_shared<AnimatorController>();
    controller->addParameter("go", ParameterType::Trigger);
    controller->addParameter("ready", ParameterType::Bool);
    controller->addState("A", slideClip());
    controller->addState("B", slideClip());
    // Conditions added to one transition must all hold, so the trigger alone is not enough.
    controller->addTransition("A", "B").when("go", ConditionMode::If).when("ready", ConditionMode::If);
    controller->addTransition("B", "A").when("go", ConditionMode::If);
    Animator& animator = make(controller);
    animator.setTrigger("go");
    // Five frames with one condition unmet: a transition that is looked at but not taken must
    // leave the trigger set.
    step(5);
    EXPECT_EQ(animator.currentStateName(), "A");
    EXPECT_TRUE(animator.getTrigger("go"));
    animator.setBool("ready", true);
    step();
    EXPECT_EQ(animator.currentStateName(), "B");
    EXPECT_FALSE(animator.getTrigger("go"));  // consumed: B does not bounce straight back
    step(5);
    EXPECT_EQ(animator.currentStateName(), "B");
}

TEST_F(AnimatorTest, AControllerThatGrowsAfterItWasSetLeavesTheAnimatorWorking) {
    auto controller = std::make_shared<AnimatorController>();
    controller->addParameter("go", ParameterType::Trigger);
    controller->addState("A", slideClip());
    controller->addState("B", slideClip());
    controller->addTransition("A", "B").when("go", ConditionMode::If).exitAt(0.0f);
    Animator& animator = make(controller);
    // Adding this many transitions can move the controller's storage, so an animator that kept
    // addresses into it from before would now read stale memory. It has to find its transitions
    // again after the controller has grown.
    for (int i = 0; i < 64; ++i) controller->addTransition("B", "A").when("go", ConditionMode::If);
    animator.setTrigger("go");
    step(2);
    EXPECT_EQ(animator.currentStateName(), "B");
}

TEST_F(AnimatorTest, AnyStateTransitionsRestartTheirStateOnlyWhenAllowed) {
    auto controller = std::make_shared<AnimatorController>();
    controller->addParameter("hit", ParameterType::Trigger);
    controller->addParameter("cheer", ParameterType::Trigger);
    controller->addState("Idle", slideClip());
    controller->addState("Hit", slideClip());
    controller->addState("Cheer", slideClip());
    // An empty source name means that the transition can start from whichever state is playing.
    controller->addTransition("", "Hit").when("hit", ConditionMode::If);
    // Without toSelf, a transition from any state is passed over while its target is already
    // playing; with it, the target may start over.
    controller->addTransition("", "Cheer").when("cheer", ConditionMode::If).toSelf();
    Animator& animator = make(controller);
    animator.setTrigger("hit");
    // Hit is entered on the first of these frames at time 0, so 30/60 = 0.5 has played at the end.
    // One more frame gives about 0.517, whereas a restart would show 0.
    step(31);
    EXPECT_EQ(animator.currentStateName(), "Hit");
    animator.setTrigger("hit");
    step();
    EXPECT_GT(animator.normalizedTime(), 0.5f);  // not restarted
    animator.setTrigger("cheer");
    step(31);
    animator.setTrigger("cheer");
    step();
    EXPECT_EQ(animator.currentStateName(), "Cheer");
    EXPECT_EQ(animator.normalizedTime(), 0.0f);
    EXPECT_EQ(panel().localPosition().y, 0.0f);
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheStateToPlayThrough) {
    auto controller = std::make_shared<AnimatorController>();
    controller->addParameter("leave", ParameterType::Bool);
    controller->addState("Once", slideClip());
    // The clip itself plays once; the last argument makes this state loop it.
    controller->addState("Loop", slideClip(), 1.0f, true);
    controller->addState("End", nullptr);
    // With an exit time and no condition, the state moves on as soon as it has played through.
    controller->addTransition("Once", "Loop").exitAt(1.0f);
    controller->addTransition("Loop", "End").when("leave", ConditionMode::If).exitAt(0.5f);
    Animator& animator = make(controller);
    step(60);  // the first frame shows time 0; time 1 comes on frame 61
    EXPECT_EQ(animator.currentStateName(), "Once");
    // After 60 frames the time is 59/60, just short of the exit point, and the panel stands at
    // about 1.967.
    EXPECT_NEAR(panel().localPosition().y, 2.0f * 59.0f / 60.0f, 1e-4f);
    step();
    EXPECT_EQ(animator.currentStateName(), "Loop");
    EXPECT_EQ(panel().localPosition().y, 0.0f);  // the new state's first frame, same frame
    step(42);                                    // 0.7 into the loop: past this pass's exit point
    // The exit point at 0.5 has passed, so the flag has to wait for the one in the next pass, at
    // 1.5. After 42 + 47 frames the time is 89/60, about 1.483; two more frames make it 91/60,
    // about 1.517.
    animator.setBool("leave", true);
    step(47);  // 1.48
    EXPECT_EQ(animator.currentStateName(), "Loop");
    step(2);  // crosses 1.5
    EXPECT_EQ(animator.currentStateName(), "End");
}

TEST_F(AnimatorTest, PlayByNameRestartsFromTheFirstFrameOrAGivenTime) {
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("Rest", nullptr);
    controller->addState("Slide", slideClip());
    Animator& animator = make(controller);
    // Called before the first frame, this replaces the default state Rest, and 31 frames later
    // half a second has played.
    animator.play("Slide");
    step(31);
    EXPECT_NEAR(panel().localPosition().y, 1.0f, 1e-4f);
    animator.play("Slide");
    step();
    EXPECT_EQ(panel().localPosition().y, 0.0f);
    EXPECT_EQ(animator.normalizedTime(), 0.0f);
    // The second argument is a share of the clip's length. The next frame shows exactly that time,
    // without adding its own 1/60, so the height is exactly 1.
    animator.play("Slide", 0.5f);
    step();
    EXPECT_EQ(panel().localPosition().y, 1.0f);
    // An unknown name leaves the current state playing.
    animator.play("Nowhere");
    EXPECT_EQ(animator.currentStateName(), "Slide");

    // The same through reflection, as the driver and bindings reach it.
    const MethodInfo* play = animator.typeInfo().method("play");
    ASSERT_NE(play, nullptr);
    // Arguments travel as a JSON array. The state is read back without a frame in between, so play
    // has to switch at once and not on the next update.
    play->call(animator, Json::array({"Rest"}), ReflectContext{&scene});
    EXPECT_EQ(animator.typeInfo().field("currentState")->get(animator, ReflectContext{&scene}), "Rest");
}

TEST_F(AnimatorTest, ADisabledAnimatorStopsWritingAndAReenabledOneOverwrites) {
    auto controller = std::make_shared<AnimatorController>();
    controller->addParameter("fast", ParameterType::Bool);
    controller->addState("Slide", slideClip());
    Animator& animator = make(controller);
    step(31);
    animator.setBool("fast", true);
    animator.setEnabled(false);
    // A height of 5 lies outside the clip's range of 0 to 2, so a single write by the animator
    // would be noticed.
    panel().setLocalPosition({0, 5, 0});
    step(10);
    EXPECT_EQ(panel().localPosition().y, 5.0f);
    animator.setEnabled(true);
    step();
    EXPECT_EQ(panel().localPosition().y, 0.0f);  // starts over from the default state
    // Disabling drops the parameters as well as the state: the flag is back at its default, false.
    EXPECT_FALSE(animator.getBool("fast"));

    // Keeping the state, it carries on where it stopped.
    animator.keepStateOnDisable = true;
    step(30);
    // Remembers the height at which the animator stops. Together with the frame after re-enabling,
    // 30/60 of the clip has played by now.
    const float y = panel().localPosition().y;
    // This time the whole object is switched off instead of the component, and keepStateOnDisable
    // has to cover that way too.
    animator.object().setActive(false);
    panel().setLocalPosition({0, 5, 0});
    step(10);
    animator.object().setActive(true);
    step();
    // One frame at 2 units per second adds 2/60. The ten frames spent inactive do not count
    // towards the clip time.
    EXPECT_NEAR(panel().localPosition().y, y + 2.0f / 60.0f, 1e-4f);
}

TEST_F(AnimatorTest, EventsFireOncePerPassOnLoopWrapAndAcrossBigSteps) {
    struct Case {
        const char* name;
        std::shared_ptr<AnimationClip> clip;
        std::function<void(AnimatorTest&)> run;
        std::vector<std::string> expected;
    };
    // In the first case 180 frames run from time 0 to 179/60, about 2.98. That covers three passes
    // with two events each, and the start of a fourth pass at 3.0 is not reached.
    const Case cases[] = {
        {"loop at 1/60", markedClip(1.0f, WrapMode::Loop, {{0.0f, "start"}, {0.5f, "mid"}}),
         [](AnimatorTest& t) { t.step(180); }, {"start", "mid", "start", "mid", "start", "mid"}},
        {"one big step", markedClip(0.5f, WrapMode::Once, {{0.1f, "a"}, {0.3f, "c"}, {0.2f, "b"}}),
         [](AnimatorTest& t) {
             // This frame just shows time 0. The long step then passes several events at once,
             // which must fire by time although c was added before b, and the 60 frames after it
             // must not repeat them while the clip holds its end.
             t.step();
             t.step(1, 0.3f);
             t.step(60);
         },
         {"a", "b", "c"}},
        {"passes inside one step", markedClip(0.1f, WrapMode::Loop, {{0.05f, "tick"}}),
         [](AnimatorTest& t) {
             // The 0.3 second step after this frame spans three passes of 0.1, so the event at
             // 0.05 is due at 0.05, 0.15 and 0.25.
             t.step();
             t.step(1, 0.3f);
         },
         {"tick", "tick", "tick"}},
        {"ping-pong turns once", markedClip(1.0f, WrapMode::PingPong, {{0.0f, "home"}, {1.0f, "turn"}}),
         [](AnimatorTest& t) {
             // Sixteen steps of 0.25 last 4 seconds: home is due at 0, 2 and 4, turn at 1 and 3.
             // Two passes meet at each turning point, yet its event fires once.
             t.step();
             for (int i = 0; i < 16; ++i) t.step(1, 0.25f);
         },
         {"home", "turn", "home", "turn", "home"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto controller = std::make_shared<AnimatorController>();
        controller->addState("S", c.clip);
        // A new object for each case brings a new Receiver, so calls starts empty. The Doors of
        // earlier cases keep running but report to their own receivers.
        make(controller);
        c.run(*this);
        EXPECT_EQ(receiver->calls, c.expected);
    }
}

TEST_F(AnimatorTest, EventsCallEveryBehaviourWithTheMethodAndPassTheirArgument) {
    auto clip = std::make_shared<AnimationClip>("Args");
    clip->addEvent(0.0f, "hit");
    clip->addEvent(0.0f, "count", 3);
    clip->addEvent(0.0f, "weigh", 0.5f);
    clip->addEvent(0.0f, "mark", std::string("done"));
    // No behaviour has this method. The event is passed over, and the others still arrive.
    clip->addEvent(0.0f, "nobodyHasThis");
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("S", clip);
    Animator& animator = make(controller);
    // Added after the Animator, yet it gets the same calls as the first one: events go to each
    // matching behaviour on the object, not to the first match.
    Receiver& second = animator.object().add<Receiver>();
    step();
    // All events sit at time 0, so they fire on the first frame, in the order in which they were
    // added. The six decimals come from std::to_string.
    const std::vector<std::string> expected{"hit", "count 3", "weigh 0.500000", "done"};
    EXPECT_EQ(receiver->calls, expected);
    EXPECT_EQ(second.calls, expected);
}

TEST_F(AnimatorTest, AHandlerThatPlaysAnotherStateEndsThisStatesEvents) {
    class Switcher : public Behaviour {
    public:
        // Changes the state while the animator is still handing out the events of the old one,
        // which is the situation under test.
        void jump() { object().get<Animator>()->play("Other"); }
        static void reflect(Reflection<Switcher>& r) { r.method("jump", &Switcher::jump); }
    };
    auto clip = markedClip(1.0f, WrapMode::Once, {{0.1f, "before"}, {0.3f, "after"}});
    // Added last but due between the two marks, so the order of events has to follow their times.
    clip->addEvent(0.2f, "jump");
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("S", clip);
    controller->addState("Other", markedClip(1.0f, WrapMode::Once, {{0.0f, "other"}}));
    Animator& animator = make(controller);
    animator.object().add<Switcher>();
    step();
    // One step passes all three times. The event at 0.1 fires, jump at 0.2 leaves the state, and
    // the event at 0.3 is dropped because its state is no longer playing.
    step(1, 0.3f);
    EXPECT_EQ(animator.currentStateName(), "Other");
    step();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"before", "other"}));
}

TEST_F(AnimatorTest, TracksWriteTransformsActiveFlagsFieldsAndDiscreteValues) {
    auto clip = std::make_shared<AnimationClip>("Everything");
    // Keys are Euler angles in degrees, so time 0.4 gives 0.4 * 180 = 72.
    clip->addRotationTrack("Panel", {{0.0f, {0, 0, 0}}, {1.0f, {0, 180, 0}}});
    // An empty path addresses the animator's own object, here the Door.
    clip->addScaleTrack("", {{0.0f, {1, 1, 1}}, {1.0f, {3, 3, 3}}}, TangentMode::Smooth);
    clip->addActiveTrack("Panel", {{0.0f, true}, {0.5f, false}});
    clip->addColorTrack("Panel", "Face", "tint", {{0.0f, Color::white()}, {1.0f, Color::black()}});
    clip->addFloatTrack("Panel", "Face", "smile", {{0.0f, 0.0f}, {1.0f, 100.0f}});
    // Discrete tracks do not interpolate: the value is that of the last key reached. At 0.4 this
    // is the key at 0.25, so sprite is 1, and pick still has the 4 from time 0.
    clip->addDiscreteTrack("Panel", "Face", "sprite", {{0.0f, 0}, {0.25f, 1}, {0.75f, 2}});
    clip->addDiscreteTrack("Panel", "Face", "pick", {{0.0f, 4}, {0.5f, 7}});
    clip->addPositionTrack("Missing/Child", {{0.0f, {1, 1, 1}}});  // skipped with a warning
    clip->addFloatTrack("Panel", "Face", "nope", {{0.0f, 1.0f}});   // likewise
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("S", clip);
    Animator& animator = make(controller);
    // The component is added before the first frame, so it is there when the tracks first write to
    // it.
    Face& face = scene.findPath("Door/Panel")->add<Face>();
    // 24/60 of the clip has played. The tint has gone from 1 to 1 - 0.4 = 0.6 and smile to 40.
    step(25);  // t = 0.4
    EXPECT_TRUE(nearlyEqualRotation(panel().localRotation(), fromEuler(0, 72, 0), 1e-2f));
    EXPECT_GT(animator.transform().localScale().x, 1.0f);
    EXPECT_LT(animator.transform().localScale().x, 1.0f + 2.0f * 0.4f);  // smooth: slow start
    EXPECT_TRUE(scene.findPath("Door/Panel")->activeSelf());
    EXPECT_NEAR(face.tint.r, 0.6f, 1e-4f);
    EXPECT_NEAR(face.smile, 40.0f, 1e-3f);
    EXPECT_EQ(face.sprite, 1);
    EXPECT_EQ(face.picked, 4);
    step(36);  // t = 1: the end of a once clip holds
    // The panel has been inactive since 0.5, yet the sprite key at 0.75 and the last tint are
    // still written: tracks do not skip inactive targets.
    EXPECT_FALSE(scene.findPath("Door/Panel")->activeSelf());
    EXPECT_EQ(face.tint, Color::black());
    EXPECT_EQ(face.sprite, 2);
    EXPECT_EQ(face.picked, 7);
    EXPECT_EQ(animator.transform().localScale(), (Vec3{3, 3, 3}));
    // Overwrites the held value from outside, to show that a finished clip goes on writing instead
    // of stopping at its end.
    face.smile = -1.0f;
    step();
    EXPECT_EQ(face.smile, 100.0f);  // written again every frame
}

TEST(AnimationClip, WrapModesMapPlayTimeToClipTime) {
    AnimationClip clip("Wrap");
    clip.setLength(2.0f);
    EXPECT_EQ(clip.wrapTime(3.0, WrapMode::Once), 2.0f);
    EXPECT_EQ(clip.wrapTime(3.0, WrapMode::ClampForever), 2.0f);
    // 3 seconds are one full pass of 2 and 1 second of the next.
    EXPECT_EQ(clip.wrapTime(3.0, WrapMode::Loop), 1.0f);
    // A round trip takes 4 seconds. At 3 the clip is on its way back, at 4 - 3 = 1; at 4.5 it is
    // 0.5 into the next way forward.
    EXPECT_EQ(clip.wrapTime(3.0, WrapMode::PingPong), 1.0f);
    EXPECT_EQ(clip.wrapTime(4.5, WrapMode::PingPong), 0.5f);
    // A clip without a length must give 0 here, as a remainder by a length of zero would be NaN.
    EXPECT_EQ(AnimationClip("Empty").wrapTime(3.0, WrapMode::Loop), 0.0f);
}

}  // namespace
}  // namespace tb
