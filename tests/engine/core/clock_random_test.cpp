// The clock's frame and fixed-step bookkeeping, and the random generator.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace tb {
namespace {

// Feeds a clock frame lengths by hand and seeds generators with fixed numbers, so the results
// repeat and need no real time. A frame is begun first, then its owed fixed steps are taken and
// run between begin and end calls, during which the delta time reads as the step.
TEST(ClockTest, FixedStepsRunZeroOrMoreTimesPerFrameAndReadTheStepInside) {
    Clock clock;
    int steps = 0;
    for (int frame = 0; frame < 60; ++frame) {
        clock.beginFrame(1.0f / 60.0f);
        const int owed = clock.takeFixedSteps();
        EXPECT_LE(owed, 1);
        for (int i = 0; i < owed; ++i) {
            clock.beginFixedStep();
            EXPECT_EQ(clock.deltaTime(), 0.02f);
            clock.endFixedStep();
        }
        steps += owed;
        EXPECT_FLOAT_EQ(clock.deltaTime(), 1.0f / 60.0f);
    }
    EXPECT_EQ(steps, 50);
    EXPECT_EQ(clock.frameCount(), 60);
    EXPECT_NEAR(clock.time(), 1.0f, 1e-5f);

    // A long hitch is capped; a time scale of 0 stops game time, not unscaled time.
    clock.beginFrame(5.0f);
    EXPECT_FLOAT_EQ(clock.deltaTime(), Clock::kMaximumDeltaTime);
    // An uncapped 5 s would owe 250 steps of 0.02 s; the cap leaves 16, or 0.32 s of stepping.
    EXPECT_EQ(clock.takeFixedSteps(), 16);
    clock.setTimeScale(0.0f);
    clock.beginFrame(0.1f);
    EXPECT_EQ(clock.deltaTime(), 0.0f);
    EXPECT_EQ(clock.takeFixedSteps(), 0);
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 0.1f);
    clock.setTimeScale(-2.0f);
    EXPECT_EQ(clock.timeScale(), 0.0f);
}

TEST(RandomTest, IntegersExcludeTheUpperBoundFloatsIncludeItAndSeedsRepeat) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(0, 5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        seen.insert(v);
        const float f = r.range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // With 2000 draws over five values, missing one by chance is practically impossible.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.range(3, 3), 3);  // empty range
    EXPECT_EQ(r.range(2.0f, 2.0f), 2.0f);

    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 10; ++i) {
        const std::uint32_t x = a.nextU32();
        EXPECT_EQ(x, b.nextU32());
        // Two different seeds may agree on a single draw, so one difference among the ten is
        // enough.
        differs |= x != c.nextU32();
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace tb
