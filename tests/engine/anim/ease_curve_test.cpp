// Easing curves and keyed curves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/animation_curve.h"
#include "engine/anim/ease.h"

namespace tb {
namespace {

// One row of the table that the start/end test and the sampling test both walk. The name is there
// for SCOPED_TRACE, so a failure inside the loop says which curve broke.
struct EaseCase {
    Ease ease;
    const char* name;
    bool monotonic;  // never runs backwards (no overshoot, no bounce)
    float atHalf;    // expected value at t = 0.5
};

// Midpoints of an In/Out pair add up to 1, as the pair are mirror images: InQuart gives 0.5^4 =
// 0.0625 and OutQuart 0.9375. InOut rows cross at 0.5. A new curve needs its own row here to get
// the checks in both loops.
const EaseCase kEases[] = {
    {Ease::Linear, "Linear", true, 0.5f},
    {Ease::InQuad, "InQuad", true, 0.25f},
    {Ease::OutQuad, "OutQuad", true, 0.75f},
    {Ease::InOutQuad, "InOutQuad", true, 0.5f},
    {Ease::InCubic, "InCubic", true, 0.125f},
    {Ease::OutCubic, "OutCubic", true, 0.875f},
    {Ease::InOutCubic, "InOutCubic", true, 0.5f},
    {Ease::InQuart, "InQuart", true, 0.0625f},
    {Ease::OutQuart, "OutQuart", true, 0.9375f},
    {Ease::InOutQuart, "InOutQuart", true, 0.5f},
    {Ease::InSine, "InSine", true, 1.0f - std::sqrt(0.5f)},
    {Ease::OutSine, "OutSine", true, std::sqrt(0.5f)},
    {Ease::InOutSine, "InOutSine", true, 0.5f},
    {Ease::InExpo, "InExpo", true, 1.0f / 32.0f},
    {Ease::OutExpo, "OutExpo", true, 1.0f - 1.0f / 32.0f},
    {Ease::InOutExpo, "InOutExpo", true, 0.5f},
    {Ease::InBack, "InBack", false, -0.0876975f},
    {Ease::OutBack, "OutBack", false, 1.0876975f},
    {Ease::InOutBack, "InOutBack", false, 0.5f},
    {Ease::InElastic, "InElastic", false, -0.015625f},
    {Ease::OutElastic, "OutElastic", false, 1.015625f},
    {Ease::InOutElastic, "InOutElastic", false, 0.5f},
    {Ease::InBounce, "InBounce", false, 0.234375f},
    {Ease::OutBounce, "OutBounce", false, 0.765625f},
    {Ease::InOutBounce, "InOutBounce", false, 0.5f},
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndHitsItsKnownMidpoint) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly because a bare formula may miss them: 2^(10t - 10) gives
        // InExpo its 1/32 at 0.5, but still leaves 1/1024 at 0.
        EXPECT_EQ(evaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(evaluateEase(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(evaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
        // Outside 0..1 the progress is clamped.
        EXPECT_EQ(evaluateEase(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(evaluateEase(c.ease, 1.5f), 1.0f);
    }
}

TEST(Ease, PlainCurvesNeverRunBackwardsAndBounceStaysInRange) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(c.name);
        float previous = 0.0f;
        bool backwards = false;
        // Starting from the nominal range means low and high move only when a sample leaves 0..1.
        float low = 0.0f, high = 1.0f;
        for (int i = 1; i <= 1000; ++i) {
            const float v = evaluateEase(c.ease, static_cast<float>(i) / 1000.0f);
            // Latches on the first drop. The 1e-6 slack keeps float rounding on flat stretches
            // from counting as a step back.
            backwards = backwards || v < previous - 1e-6f;
            low = std::min(low, v);
            high = std::max(high, v);
            previous = v;
        }
        // Checked in both directions: a curve marked non-monotonic must really run backwards
        // somewhere, so a wrong flag fails too.
        EXPECT_EQ(backwards, !c.monotonic);
        // Bounce curves reverse but stay inside 0..1. Back and elastic curves overshoot by design,
        // so they are left out of the range check.
        if (c.monotonic || c.ease == Ease::InBounce || c.ease == Ease::OutBounce || c.ease == Ease::InOutBounce) {
            EXPECT_GE(low, 0.0f);
            EXPECT_LE(high, 1.0f);
        }
    }
}

TEST(Ease, OutIsTheMirrorOfIn) {
    const Ease pairs[][2] = {{Ease::InQuad, Ease::OutQuad},     {Ease::InCubic, Ease::OutCubic},
                             {Ease::InSine, Ease::OutSine},     {Ease::InExpo, Ease::OutExpo},
                             {Ease::InBack, Ease::OutBack},     {Ease::InElastic, Ease::OutElastic},
                             {Ease::InBounce, Ease::OutBounce}, {Ease::InQuart, Ease::OutQuart}};
    // The mirror rule is out(t) = 1 - in(1 - t). For the quad pair at t = 0.3, in(0.7) = 0.49, so
    // out(0.3) must be 0.51.
    for (const auto& p : pairs)
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f})
            EXPECT_NEAR(evaluateEase(p[1], t), 1.0f - evaluateEase(p[0], 1.0f - t), 1e-5f);
}

TEST(AnimationCurve, TangentModesShapeTheSegmentsBetweenKeys) {
    // A triangle, up to 10 and back to 0, so a wrong slope or a wrong choice of segment shows in
    // the values.
    const std::vector<CurvePoint> points{{0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 0.0f}};
    const AnimationCurve linear(points, TangentMode::Linear);
    const AnimationCurve step(points, TangentMode::Step);
    const AnimationCurve smooth(points, TangentMode::Smooth);

    EXPECT_FLOAT_EQ(linear.evaluate(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(linear.evaluate(1.5f), 5.0f);
    // Step holds the left key's value right up to the next key and takes the new value exactly at
    // that key's time.
    EXPECT_FLOAT_EQ(step.evaluate(0.99f), 0.0f);
    EXPECT_FLOAT_EQ(step.evaluate(1.0f), 10.0f);
    EXPECT_FLOAT_EQ(step.evaluate(1.99f), 10.0f);
    // Smooth: flat at the ends (slow start), through every key, peak at the middle key.
    EXPECT_LT(smooth.evaluate(0.1f), linear.evaluate(0.1f));
    EXPECT_FLOAT_EQ(smooth.evaluate(1.0f), 10.0f);
    // A sloped tangent at the middle key could push one side above 10, so both neighbours are
    // checked.
    EXPECT_LE(smooth.evaluate(0.9f), 10.0f);
    EXPECT_LE(smooth.evaluate(1.1f), 10.0f);
    for (const AnimationCurve* c : {&linear, &step, &smooth}) {
        EXPECT_FLOAT_EQ(c->evaluate(-1.0f), 0.0f);  // before the first key
        EXPECT_FLOAT_EQ(c->evaluate(5.0f), 0.0f);   // after the last
        EXPECT_FLOAT_EQ(c->endTime(), 2.0f);
    }
    // A curve with no keys has nothing to clamp to and gives 0.
    EXPECT_EQ(AnimationCurve().evaluate(1.0f), 0.0f);
}

TEST(AnimationCurve, UnsortedKeysAreSortedAndExplicitTangentsAreHonoured) {
    // The later key comes first on purpose. Once sorted, the line from (0, 0) to (2, 4) passes
    // through 2 at time 1.
    const AnimationCurve sorted(std::vector<CurvePoint>{{2.0f, 4.0f}, {0.0f, 0.0f}}, TangentMode::Linear);
    EXPECT_FLOAT_EQ(sorted.evaluate(1.0f), 2.0f);
    const float hold = std::numeric_limits<float>::infinity();
    // An infinite outgoing tangent, the fourth value, makes the segment hold its first key.
    // Blending towards 3 with flat tangents would give 2 at the halfway point.
    const AnimationCurve held(std::vector<Keyframe>{{0.0f, 1.0f, 0.0f, hold}, {1.0f, 3.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(held.evaluate(0.5f), 1.0f);
    // Straight-line tangents through Hermite segments give the exact line.
    const AnimationCurve line(std::vector<Keyframe>{{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 2.0f, 2.0f, 2.0f}});
    // Both slopes equal the chord's slope of 2, so the Hermite terms at 0.3 add up to 0.432 +
    // 0.294 - 0.126 = 0.6.
    EXPECT_FLOAT_EQ(line.evaluate(0.3f), 0.6f);
}

}  // namespace
}  // namespace tb
