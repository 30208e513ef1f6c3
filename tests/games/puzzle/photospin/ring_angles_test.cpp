// The ring angle rules: where a finger is around a ring, the turn between
// two finger angles, and when a ring counts as upright.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "games/puzzle/photospin/rules/ring_angles.h"

namespace tb::photospin {
namespace {

TEST(RingAngles, AFingerAngleRunsCounterClockwiseFromStraightUp) {
    const struct {
        float dx, dy, angle;
    } cases[] = {{0, 10, 0},     {-10, 0, 90},   {0, -10, 180},  {10, 0, 270},  {-5, 5, 45},
                 {-5, -5, 135},  {5, -5, 225},   {5, 5, 315},    {1, 100, 359.4271f},
                 {0, 0, 0},      {std::numeric_limits<float>::quiet_NaN(), 1, 0}};
    for (const auto& c : cases) EXPECT_NEAR(fingerAngle(c.dx, c.dy), c.angle, 1e-3f) << c.dx << ", " << c.dy;
}

// The plain difference is wrapped by a whole turn when it is the long way: 350 to 10 is -340,
// which becomes 20. An exact half turn from 0 to 180 stays positive.
TEST(RingAngles, ATurnIsTheShortWayAcrossStraightUp) {
    const struct {
        float from, to, turn;
    } cases[] = {{10, 30, 20}, {30, 10, -20}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {90, 90, 0}, {359, 0, 1}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(turnBetween(c.from, c.to), c.turn) << c.from << " -> " << c.to;
}

TEST(RingAngles, AFingerOnceAroundTheCentreTurnsAWholeTurn) {
    for (float direction : {1.0f, -1.0f}) {
        float total = 0.0f;
        float previous = fingerAngle(0.0f, 1.0f);
        for (int step = 1; step <= 72; ++step) {
            const float a = direction * step * 5.0f * 3.14159265f / 180.0f;
            // Counter-clockwise seen on screen is towards the left from up.
            const float now = fingerAngle(-std::sin(a), std::cos(a));
            // Summing the wrapped steps is what reaches 360; plain differences would cancel back
            // to about 0 on returning to the start.
            total += turnBetween(previous, now);
            previous = now;
        }
        EXPECT_NEAR(total, direction * 360.0f, 1e-2f);
    }
}

// The tolerance includes its edge: -712 is 8 degrees past -720 and still counts. NaN and infinity
// are never upright.
TEST(RingAngles, UprightWithinTheToleranceOfAnyWholeTurn) {
    const struct {
        float degrees;
        bool upright;
    } cases[] = {{0, true},    {7.9f, true},  {8.1f, false}, {352.5f, true}, {-6, true},   {725, true},
                 {-712, true}, {180, false},  {20, false},   {std::numeric_limits<float>::quiet_NaN(), false},
                 {std::numeric_limits<float>::infinity(), false}};
    for (const auto& c : cases) EXPECT_EQ(isUpright(c.degrees, 8.0f), c.upright) << c.degrees;
    EXPECT_TRUE(allUpright(std::vector<float>{0, 359, 2, -4}, 8.0f));
    EXPECT_FALSE(allUpright(std::vector<float>{0, 359, 30, -4}, 8.0f));
    // No rings at all is not a finished picture.
    EXPECT_FALSE(allUpright(std::vector<float>{}, 8.0f));
}

}  // namespace
}  // namespace tb::photospin
