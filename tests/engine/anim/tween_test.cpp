// Tweens: timing, end values, loops, completion, death with the target, kill.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/tween.h"
#include "engine/core/scene.h"

namespace tb {
namespace {

// Durations turn into whole frames at this step: 0.25 s is 15 frames, 0.5 s is 30 and 1 s is 60.
// The step counts in the tests below depend on it.
constexpr float kFrame = 1.0f / 60.0f;

// A component with a colour and a float the tweens can reach by name.
class Tint : public Behaviour {
public:
    Color color = Color::white();
    float fill = 0.0f;
    // The strings registered here are the names that tweenColor and tweenFloat look up, so
    // renaming one breaks the tweens that use it.
    static void reflect(Reflection<Tint>& r) {
        r.field("color", &Tint::color);
        r.field("fill", &Tint::fill);
    }
};

class TweenTest : public ::testing::Test {
protected:
    // Runs whole scene frames rather than calling the tweens directly, so the scene clock, its
    // time scale and deferred destruction all take part.
    void step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) scene.frame(dt);
    }
    int frame() const { return static_cast<int>(scene.clock().frameCount()); }

    // The order of these three members matters: box is created from scene and t is taken from box,
    // and members are initialised in declaration order.
    Scene scene;
    SceneObject& box = scene.createObject("Box");
    Transform& t = box.transform();
};

TEST_F(TweenTest, WritesTheExactEndAndCompletesOnceInTheEndFrame) {
    // Storing x from inside the call proves that the end value is already written when onComplete
    // runs.
    std::vector<std::pair<int, float>> completions;  // frame, x seen by the call
    tweenMove(t, {3, 0, 0}, 0.5f).ease(Ease::Linear).onComplete([&] { completions.push_back({frame(), t.position().x}); });
    step(15);
    EXPECT_NEAR(t.position().x, 1.5f, 1e-4f);
    // After 29 of 30 frames x is about 2.9, so neither the end value nor the completion may have
    // come early.
    step(14);
    EXPECT_LT(t.position().x, 3.0f);
    EXPECT_TRUE(completions.empty());
    step();
    EXPECT_EQ(t.position(), (Vec3{3, 0, 0}));
    ASSERT_EQ(completions.size(), 1u);
    // The 30th frame both lands on the target and completes, with no extra frame in between.
    EXPECT_EQ(completions[0], (std::pair<int, float>{30, 3.0f}));
    step(30);
    EXPECT_EQ(completions.size(), 1u);
    // A finished tween is removed from the system, not merely left idle.
    EXPECT_EQ(animation(scene).tweenCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCustomCurvesReplaceIt) {
    SceneObject& other = scene.createObject("Other");
    SceneObject& third = scene.createObject("Third");
    // No ease is set here, so the halfway value of 0.75 below can only come from OutQuad; a linear
    // default would give 0.5.
    tweenMoveLocal(t, {1, 0, 0}, 1.0f);
    tweenMoveLocal(other.transform(), {1, 0, 0}, 1.0f).ease([](float p) { return p * p * p; });
    // This curve reaches 1 at half time and then stays flat, so the object is at its target after
    // 30 of 60 frames.
    tweenMoveLocal(third.transform(), {1, 0, 0}, 1.0f)
        .ease(AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}}, TangentMode::Linear));
    step(30);
    EXPECT_NEAR(t.localPosition().x, 0.75f, 1e-3f);
    EXPECT_NEAR(other.transform().localPosition().x, 0.125f, 1e-3f);
    EXPECT_NEAR(third.transform().localPosition().x, 1.0f, 1e-3f);
    step(30);
    EXPECT_EQ(other.transform().localPosition().x, 1.0f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    tweenMove(t, {2, 0, 0}, 0.5f).delay(0.25f).ease(Ease::Linear);
    step(10);
    EXPECT_EQ(t.position().x, 0.0f);
    // The start is read when the delay ends, so the tween runs from 1 to 2 and is at 1.5 halfway.
    // A start captured at creation would give 1.0 there.
    t.setPosition({1, 0, 0});  // moved while the tween waits
    step(5 + 15);               // delay over, then half the tween
    EXPECT_NEAR(t.position().x, 1.5f, 1e-3f);
    step(15);
    EXPECT_EQ(t.position().x, 2.0f);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndYoyoWithEvenPassesEndsAtTheStart) {
    SceneObject& yoyo = scene.createObject("Yoyo");
    SceneObject& forever = scene.createObject("Forever");
    int restartDone = 0, yoyoDone = 0, foreverDone = 0;
    tweenMoveLocal(t, {1, 0, 0}, 0.5f).ease(Ease::Linear).loops(2).onComplete([&] { ++restartDone; });
    tweenMoveLocal(yoyo.transform(), {1, 0, 0}, 0.5f).ease(Ease::Linear).loops(2, LoopType::Yoyo).onComplete([&] {
        ++yoyoDone;
    });
    // A loop count of -1 repeats without end, so this tween must not report completion.
    tweenScale(forever.transform(), {2, 2, 2}, 0.5f).loops(-1, LoopType::Yoyo).onComplete([&] { ++foreverDone; });
    // Both two-pass tweens read 0.5 here, one going up and the other coming down. Their end
    // values, 1 and 0, are what tell the loop types apart.
    step(45);  // 1.5 passes
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);              // second pass, from the start again
    EXPECT_NEAR(yoyo.transform().localPosition().x, 0.5f, 1e-3f);  // on the way back
    // Frame 59 is one short of the end, so the yoyo is still about 1/30 away from its start.
    step(14);
    EXPECT_GT(yoyo.transform().localPosition().x, 0.0f);
    step();
    EXPECT_EQ(t.localPosition().x, 1.0f);
    EXPECT_EQ(yoyo.transform().localPosition().x, 0.0f);
    EXPECT_EQ(restartDone, 1);
    EXPECT_EQ(yoyoDone, 1);
    // Another 20 passes of the endless tween; it is the one still counted, as the other two were
    // removed on completion.
    step(600);
    EXPECT_EQ(foreverDone, 0);
    EXPECT_EQ(animation(scene).tweenCount(), 1u);
}

TEST_F(TweenTest, RelativeAndFromValues) {
    t.setPosition({1, 1, 1});
    // Relative adds the value to the start: (1, 1, 1) + (0, 2, 0) = (1, 3, 1), reached after 6
    // frames.
    tweenMove(t, {0, 2, 0}, 0.1f).relative();
    SceneObject& popup = scene.createObject("Popup");
    tweenScale(popup.transform(), {1, 1, 1}, 0.2f).from({0, 0, 0}).delay(0.5f);
    EXPECT_EQ(popup.transform().localScale(), (Vec3{0, 0, 0}));  // written at once, held through the delay
    step(6);
    EXPECT_EQ(t.position(), (Vec3{1, 3, 1}));
    EXPECT_EQ(popup.transform().localScale(), (Vec3{0, 0, 0}));
    // The popup needs 30 frames of delay and 12 of tween, and 66 have passed by now.
    step(60);
    EXPECT_EQ(popup.transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenTest, EulerTweensTakeTheShortWayUnlessRelativeAndQuatTweensSlerp) {
    SceneObject& spinner = scene.createObject("Spinner");
    SceneObject& pivot = scene.createObject("Pivot");
    t.setEulerAngles({0, 350, 0});
    // From 350 to 10 the short way is 20 degrees forward, so halfway is 360, the same as 0. Hence
    // deltaAngle below instead of a plain comparison.
    tweenRotateEuler(t, {0, 10, 0}, 1.0f).ease(Ease::Linear);
    // Taken the short way, a 360 degree turn would be no turn at all. Relative keeps the full
    // angle, which puts the spinner at 180 halfway.
    tweenRotateLocalEuler(spinner.transform(), {0, 360, 0}, 1.0f).relative().ease(Ease::Linear);
    tweenRotateLocal(pivot.transform(), fromEuler(90, 0, 0), 1.0f).from(Quat::identity()).ease(Ease::Linear);
    step(30);
    EXPECT_NEAR(deltaAngle(t.eulerAngles().y, 0.0f), 0.0f, 1e-2f);  // through 0, not back through 180
    EXPECT_TRUE(nearlyEqualRotation(spinner.transform().localRotation(), fromEuler(0, 180, 0), 1e-2f));
    EXPECT_TRUE(nearlyEqualRotation(pivot.transform().localRotation(), fromEuler(45, 0, 0), 1e-2f));
    step(30);
    EXPECT_TRUE(nearlyEqualRotation(t.rotation(), fromEuler(0, 10, 0)));
    EXPECT_TRUE(nearlyEqualRotation(spinner.transform().localRotation(), Quat::identity()));
    EXPECT_TRUE(nearlyEqualRotation(pivot.transform().localRotation(), fromEuler(90, 0, 0)));
}

TEST_F(TweenTest, ValuesThroughAccessorsOrReflectedFieldNames) {
    Tint& tint = box.add<Tint>();
    float level = 0.0f;
    tweenColor(tint, "color", Color::clear(), 0.5f).ease(Ease::Linear);
    tweenFloat(tint, "fill", 1.0f, 0.5f).ease(Ease::Linear);
    // With accessors the value may live anywhere. The tint still goes in as the target whose
    // lifetime the tween follows.
    tweenFloat(tint, [&] { return level; }, [&](float v) { level = v; }, 10.0f, 0.5f).ease(Ease::Linear);
    step(15);
    EXPECT_NEAR(tint.color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(tint.fill, 0.5f, 1e-3f);
    EXPECT_NEAR(level, 5.0f, 1e-3f);
    step(15);
    EXPECT_EQ(tint.color, Color::clear());
    EXPECT_EQ(tint.fill, 1.0f);
    EXPECT_EQ(level, 10.0f);

    // A field that is missing or of another type makes no tween.
    EXPECT_EQ(tweenFloat(tint, "nope", 1.0f, 1.0f).id(), 0u);
    // An id of 0 means that no tween was made, and chained calls such as delay still work on that
    // result.
    EXPECT_EQ(tweenColor(tint, "fill", Color::red(), 1.0f).delay(1.0f).id(), 0u);
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
    SceneObject& child = box.addChild("Child");
    Tint& tint = child.add<Tint>();
    int calls = 0;
    tweenMove(child.transform(), {5, 0, 0}, 0.5f).onComplete([&] { ++calls; });
    // The setter counts as well, so a write after the target's death would show up even without a
    // completion.
    tweenFloat(tint, [&] { return tint.fill; }, [&](float v) { tint.fill = v; ++calls; }, 1.0f, 0.5f);
    step(5);
    scene.destroy(box);  // the parent goes at the end of the next frame, and its child with it
    step();
    // Read after the frame that destroys the box, because the setter may still run during that
    // frame.
    const int before = calls;
    step(60);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(animation(scene).tweenCount(), 0u);
}

TEST_F(TweenTest, KillByIdOrByTargetOptionallyCompleting) {
    SceneObject& other = scene.createObject("Other");
    Tint& tint = box.add<Tint>();
    int done = 0;
    const TweenId quiet = tweenMove(t, {1, 0, 0}, 1.0f).onComplete([&] { ++done; }).id();
    tweenScale(other.transform(), {3, 3, 3}, 1.0f).onComplete([&] { ++done; });
    tweenFloat(tint, "fill", 1.0f, 1.0f).onComplete([&] { ++done; });
    step(10);
    AnimationSystem& anim = animation(scene);
    // A plain kill leaves the value where it was and skips onComplete.
    anim.kill(quiet);
    EXPECT_FALSE(anim.isAlive(quiet));
    EXPECT_EQ(done, 0);
    const float stoppedAt = t.position().x;

    // With true, the kill writes the end value and calls onComplete first. The return value is the
    // number of tweens killed.
    EXPECT_EQ(anim.killTweensOf(other.transform(), true), 1);
    EXPECT_EQ(other.transform().localScale(), (Vec3{3, 3, 3}));
    EXPECT_EQ(done, 1);
    // The move on this box is already dead, so the one left to find is the fill tween, which
    // belongs to its Tint component.
    EXPECT_EQ(anim.killTweensOf(box), 1);  // an object's tweens: those of all its components
    step(120);
    EXPECT_EQ(t.position().x, stoppedAt);
    EXPECT_LT(tint.fill, 1.0f);
    EXPECT_EQ(done, 1);
    anim.kill(quiet, true);  // already gone: nothing happens
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, PauseHoldsProgressAndUnscaledTweensIgnoreTimeScale) {
    SceneObject& hud = scene.createObject("Hud");
    const TweenId id = tweenMoveLocal(t, {1, 0, 0}, 1.0f).ease(Ease::Linear).id();
    tweenMoveLocal(hud.transform(), {1, 0, 0}, 1.0f).ease(Ease::Linear).ignoreTimeScale();
    step(30);
    AnimationSystem& anim = animation(scene);
    anim.pause(id);
    EXPECT_TRUE(anim.isPaused(id));
    step(30);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);
    anim.resume(id);
    // A time scale of 0 stops the resumed tween just as the pause did. Its progress is 30 frames
    // before the pause and 30 after the scale returns, 60 in all.
    scene.clock().setTimeScale(0.0f);
    step(30);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);
    EXPECT_EQ(hud.transform().localPosition().x, 1.0f);
    scene.clock().setTimeScale(1.0f);
    step(30);
    EXPECT_EQ(t.localPosition().x, 1.0f);
}

TEST_F(TweenTest, SequencesAndCompletionCallsThatStartTheNextTween) {
    std::vector<int> order;
    auto first = tweenMoveLocal(t, {1, 0, 0}, 0.25f).onComplete([&] {
        order.push_back(frame());
        // Started by a completion call: runs from the next frame.
        tweenScale(t, {2, 2, 2}, 0.25f).onComplete([&] { order.push_back(frame()); });
    });
    tweenMoveLocal(t, {1, 1, 0}, 0.25f).after(first.id()).onComplete([&] { order.push_back(frame()); });
    step(60);
    // The first move ends in frame 15. The scale started by its callback and the move queued with
    // after both run through frames 16 to 30.
    EXPECT_EQ(order, (std::vector<int>{15, 30, 30}));
    EXPECT_EQ(t.localPosition(), (Vec3{1, 1, 0}));
    EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, ALongFrameFinishesShortTweensAndPassesExactly) {
    int done = 0;
    tweenMoveLocal(t, {1, 0, 0}, 0.05f).loops(3, LoopType::Yoyo).onComplete([&] { ++done; });
    // One frame of 0.3 s covers all three passes of 0.05 s. The time left over must neither start
    // another pass nor complete the tween twice.
    step(1, 0.3f);
    EXPECT_EQ(t.localPosition().x, 1.0f);  // three passes end at the far end
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace tb
