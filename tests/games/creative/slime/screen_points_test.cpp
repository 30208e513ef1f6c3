// The slime's mass points and springs on their own.
#include <gtest/gtest.h>

#include <cmath>

#include "games/creative/slime/screen_points.h"

namespace tb {
namespace {

// Exercises the slime's mass points by hand, without a scene. UpdateSprings turns spring stretch
// into Acceleration on the joined points, and UpdatePositionAndColor consumes it, so the spring
// tests stop after the first call and the step tests set their inputs directly. The square root is
// held to a relative error of 0.2 percent, which allows 0.024 at q = 144.
TEST(SlimeSpringTest, FastSquareRootIsCloseToTheTrueRoot) {
    for (float q : {1e-6f, 0.01f, 0.25f, 1.0f, 2.0f, 144.0f, 1e6f})
        EXPECT_NEAR(fastsqrt(q), std::sqrt(q), std::sqrt(q) * 2e-3f) << q;
}

// Two free points one unit apart with a spring of rest length 1 between them.
struct Pair {
    screenPoints left{{0, 0, 0}, 1.0f, 1.0f, Color::white()};
    screenPoints right{{1, 0, 0}, 1.0f, 1.0f, Color::white()};
    // The spring keeps a pointer to right, so a test can move right afterwards and the spring sees
    // it.
    Pair() { left.ConnectTo(&right, screenSpringType::Right, 0.5f, 0.0f, 1.0f); }
};

TEST(SlimeSpringTest, NeighbourSpringPullsWhenStretchedAndNeverPushes) {
    Pair stretched;
    stretched.right.Position = {1.5f, 0, 0};
    stretched.left.UpdateSprings();
    // Stretch 0.5 x stiffness 0.5 / mass 1 = 0.25, with the opposite pull on the other end.
    EXPECT_NEAR(stretched.left.Acceleration.x, 0.25f, 1e-3f);
    EXPECT_NEAR(stretched.right.Acceleration.x, -0.25f, 1e-3f);

    Pair squeezed;
    squeezed.right.Position = {0.5f, 0, 0};
    squeezed.left.UpdateSprings();
    EXPECT_EQ(squeezed.left.Acceleration, Vec3{});
    EXPECT_EQ(squeezed.right.Acceleration, Vec3{});
}

TEST(SlimeSpringTest, AnchorPullsThePointBackToRest) {
    screenPoints p{{0, 0, 0}, 2.0f, 0.9f, Color::white()};
    // Connecting a point to itself anchors it to its original position, with no slack.
    p.ConnectTo(&p, screenSpringType::OriginalPosition, 0.4f, 0.0f, 1.0f);
    EXPECT_EQ(p.m_GridSpring[2].RestDistance, 0.0f);
    p.Position = {0, 0, 1};
    p.UpdateSprings();
    EXPECT_NEAR(p.Acceleration.z, -0.2f, 1e-3f);  // stiffness x distance / mass
}

TEST(SlimeSpringTest, StepMovesDampsAndFadesTheColour) {
    screenPoints p{{0, 0, 0}, 1.0f, 0.5f, Color::black()};
    p.TargetColor = Color::white();
    p.Acceleration = {0.2f, 0, 0};
    p.Damping = 0.25f;
    p.UpdatePositionAndColor(false, 0.0f, 0.0f, 0.0f);
    // The full 0.2 moves the point before damping cuts the velocity to 0.2 x 0.25 = 0.05.
    EXPECT_FLOAT_EQ(p.Position.x, 0.2f);
    EXPECT_FLOAT_EQ(p.Velocity.x, 0.05f);  // the touch's extra damping held for one step
    EXPECT_EQ(p.Damping, 0.5f);
    EXPECT_EQ(p.Acceleration, Vec3{});
    // The colour covers a tenth of the way to its target in one step.
    EXPECT_FLOAT_EQ(p.Color.r, 0.1f);

    p.Clamped = true;
    p.Acceleration = {1, 1, 1};
    p.UpdatePositionAndColor(false, 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(p.Position.x, 0.2f);

    // A tiny speed stops dead.
    screenPoints slow{{0, 0, 0}, 1.0f, 1.0f, Color::white()};
    slow.Velocity = {0.0005f, 0, 0};
    slow.UpdatePositionAndColor(false, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(slow.Velocity, Vec3{});
}

TEST(SlimeSpringTest, ColourDriftsBackOnlyAfterTheDelay) {
    screenPoints p{{0, 0, 0}, 1.0f, 1.0f, Color::white()};
    p.TargetColor = Color::black();
    p.LastForceTime = 5.0f;
    // The delay ends at 5 + 10 = 15, so time 14 is too early and 16 is late enough.
    p.UpdatePositionAndColor(true, 10.0f, 0.5f, 14.0f);
    EXPECT_EQ(p.TargetColor.r, 0.0f);
    p.UpdatePositionAndColor(true, 10.0f, 0.5f, 16.0f);
    EXPECT_FLOAT_EQ(p.TargetColor.r, 0.5f);
    p.UpdatePositionAndColor(true, 10.0f, 7.0f, 16.0f);  // speed clamped to 1
    EXPECT_FLOAT_EQ(p.TargetColor.r, 1.0f);
}

}  // namespace
}  // namespace tb
