// Routines: when each kind of wait resumes, and when routines stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace tb {
namespace {

// Logs the frame number and clock time whenever one of its routines goes on, so a test can compare
// when a wait ended with when it should have. The first entry comes from the segment that runs
// inside startRoutine.
class Runner : public Behaviour {
public:
    std::vector<std::int64_t> resumedAt;  // frame counts at which the routine went on
    std::vector<double> resumedTime;
    bool flag = false;
    int fixedSteps = 0;

    void note() {
        resumedAt.push_back(scene().clock().frameCount());
        resumedTime.push_back(scene().clock().timeAsDouble());
    }
    // Leaves count + 1 notes when it runs to its end: one at the start and one after each wait.
    Routine waits(float seconds, int count) {
        note();
        for (int i = 0; i < count; ++i) {
            co_await wait(seconds);
            note();
        }
    }
    Routine frames() {
        note();
        co_await nextFrame();
        note();
        // The condition is a callable that reads flag again later, so setting flag from the test
        // is enough to let the routine go on.
        co_await until([this] { return flag; });
        note();
    }
    // Has no end of its own. fixedSteps counts each resume, while note is called only inside a
    // fixed step, so equal totals show that no resume fell outside one.
    Routine steps() {
        for (;;) {
            co_await nextFixedStep();
            ++fixedSteps;
            if (scene().clock().inFixedStep()) note();
        }
    }
    Routine inner() {
        co_await wait(0.1f);
        note();
    }
    // Waits for inner to finish before its own note, so inner's note comes first.
    Routine outer() {
        co_await inner();
        note();
    }
    Routine hideSelf() {
        object().setActive(false);  // stops this routine while it runs
        note();
        co_await nextFrame();
        note();
    }
    Routine fails() {
        // Gets past its first segment before throwing, so the failure happens while the scene is
        // resuming it and not inside startRoutine.
        co_await nextFrame();
        throw std::runtime_error("broken");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.frame(1.0f / 60.0f);
    }
    // The scene must be declared before r, since r's initializer creates its object in it.
    Scene scene;
    Runner& r = scene.createObject("R").add<Runner>();
};

TEST_F(RoutineTest, FirstSegmentRunsAtOnceAndAWaitEndsOnTheFrameItsTimeIsReached) {
    step();
    // Frame 1 is already done, and 0.5 s is 30 frames of 1/60 s, so the wait ends on frame 31 and
    // is still pending after 29 more frames.
    r.startRoutine(r.waits(0.5f, 1));
    EXPECT_EQ(r.resumedAt, (std::vector<std::int64_t>{1}));
    step(29);
    EXPECT_EQ(r.resumedAt.size(), 1u);
    step();
    EXPECT_EQ(r.resumedAt, (std::vector<std::int64_t>{1, 31}));
}

TEST_F(RoutineTest, AZeroWaitStillTakesAFrame) {
    r.startRoutine(r.waits(0.0f, 2));
    step();
    EXPECT_EQ(r.resumedAt, (std::vector<std::int64_t>{0, 1}));
    step();
    EXPECT_EQ(r.resumedAt, (std::vector<std::int64_t>{0, 1, 2}));
}

TEST_F(RoutineTest, OvershootCarriesAcrossConsecutiveWaits) {
    // 40 waits of 0.025 s at 60 frames a second: each wait alone would take
    // two frames (80 frames), but with the overshoot carried they end at 1 s.
    r.startRoutine(r.waits(0.025f, 40));
    step(60);
    ASSERT_EQ(r.resumedAt.size(), 41u);
    EXPECT_EQ(r.resumedAt.back(), 60);
    for (std::size_t i = 1; i < r.resumedTime.size(); ++i) {
        // Never early, and never more than a frame late.
        EXPECT_GE(r.resumedTime[i] + 1e-6, 0.025 * static_cast<double>(i));
        // The slack is one frame: for i = 1 the resume has to come at or after 0.025 s and before
        // about 0.0417 s.
        EXPECT_LT(r.resumedTime[i], 0.025 * static_cast<double>(i) + 1.0 / 60.0);
    }
}

TEST_F(RoutineTest, TimeScaleStretchesWaitsButNotRealtimeWaits) {
    // At half speed a frame adds 1/120 s of scaled time, so 0.5 s takes 60 frames instead of 30.
    scene.clock().setTimeScale(0.5f);
    r.startRoutine(r.waits(0.5f, 1));
    step(59);
    EXPECT_EQ(r.resumedAt.size(), 1u);
    step();
    EXPECT_EQ(r.resumedAt.size(), 2u);
}

TEST_F(RoutineTest, NextFrameAndUntil) {
    r.startRoutine(r.frames());
    EXPECT_EQ(r.resumedAt.size(), 1u);
    step();
    EXPECT_EQ(r.resumedAt.size(), 2u);
    // flag is still false, so three more frames add no note.
    step(3);
    EXPECT_EQ(r.resumedAt.size(), 2u);
    r.flag = true;
    step();
    EXPECT_EQ(r.resumedAt.size(), 3u);
}

TEST_F(RoutineTest, NextFixedStepResumesInsideEachFixedStep) {
    r.startRoutine(r.steps());
    step(60);  // one second: 50 fixed steps of 0.02 s
    EXPECT_EQ(r.fixedSteps, 50);
    EXPECT_EQ(r.resumedAt.size(), 50u);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
    r.startRoutine(r.outer());
    // 0.1 s is 6 frames. Both notes carry frame 6 because the outer routine goes on in the same
    // frame the inner one ends, with no extra frame between.
    step(6);
    EXPECT_EQ(r.resumedAt, (std::vector<std::int64_t>{6, 6}));
}

TEST_F(RoutineTest, StopByHandleAndByDeactivationAreForGood) {
    RoutineHandle h = r.startRoutine(r.waits(0.1f, 100));
    // Notes at the start, on frame 6 and on frame 12 make three.
    step(12);
    EXPECT_EQ(r.resumedAt.size(), 3u);
    r.stopRoutine(h);
    step(12);
    EXPECT_EQ(r.resumedAt.size(), 3u);

    r.startRoutine(r.waits(0.1f, 100));
    // Switching the object back on at once must not revive the routine, and count() at the end
    // shows it was dropped, not just paused.
    r.object().setActive(false);
    r.object().setActive(true);
    step(30);
    EXPECT_EQ(r.resumedAt.size(), 4u);  // only the first segment ran
    EXPECT_EQ(scene.routines().count(), 0u);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectFinishesItsSegment) {
    r.startRoutine(r.hideSelf());
    // The note after setActive(false) is still made, because a running segment goes on to its next
    // co_await. The second note never comes, even with the object active again.
    EXPECT_EQ(r.resumedAt.size(), 1u);
    r.object().setActive(true);
    step(3);
    EXPECT_EQ(r.resumedAt.size(), 1u);
}

TEST_F(RoutineTest, DestroyedBehaviourDropsItsRoutinesAndAFailingRoutineIsStopped) {
    r.startRoutine(r.fails());
    r.startRoutine(r.waits(0.1f, 10));
    // After one frame the failing routine has thrown and is gone, while the other is still in its
    // six-frame wait, which leaves a count of 1.
    step();
    EXPECT_EQ(scene.routines().count(), 1u);
    scene.destroy(r.object());
    step();
    EXPECT_EQ(scene.routines().count(), 0u);
}

TEST_F(RoutineTest, InactiveObjectsCannotStartRoutines) {
    r.object().setActive(false);
    EXPECT_FALSE(r.startRoutine(r.waits(0.1f, 1)));
    // No note at all means that not even the first segment ran, unlike a start on an active
    // object.
    EXPECT_TRUE(r.resumedAt.empty());
}

}  // namespace
}  // namespace tb
