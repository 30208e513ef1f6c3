// The level cycle, the hard-mode time table and the countdown's clock text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "games/puzzle/matching3d/rules/match_levels.h"

namespace tb::matching3d {
namespace {

// Checks the level lookups and the two time formats against tables of inputs and results. The
// clock shows the whole seconds of the time plus one, so 238.99 reads 03:59, and negative or
// non-finite times read like zero, 00:01. The last loop compares both formats half a second into a
// level, because a full 240.0 would read 04:01.
TEST(MatchClockText, ShowsWholeMinutesAndSecondsOfTheTimeLeftPlusOne) {
    const struct {
        float remaining;
        const char* text;
    } cases[] = {
        {239.5f, "04:00"}, {240.0f, "04:01"}, {238.99f, "03:59"}, {59.0f, "01:00"}, {58.5f, "00:59"},
        {0.5f, "00:01"},   {0.0f, "00:01"},   {-3.0f, "00:01"},   {29.99f, "00:30"}, {3599.0f, "60:00"},
        {std::numeric_limits<float>::quiet_NaN(), "00:01"},       {std::numeric_limits<float>::infinity(), "00:01"},
    };
    for (const auto& c : cases) EXPECT_EQ(clockText(c.remaining), c.text) << c.remaining;
}

// Each level is 15 seconds shorter, from 240 down to 180, and level 4 leads back to 0. An index
// outside 0 to 4 gets the first level's time and text, and 0 as its next level.
TEST(MatchLevels, FiveLevelsCycleWithTheirTimesAndIntroTexts) {
    const struct {
        int level;
        float seconds;
        const char* intro;
        int next;
    } cases[] = {{0, 240, "4:00", 1}, {1, 225, "3:45", 2}, {2, 210, "3:30", 3},
                 {3, 195, "3:15", 4}, {4, 180, "3:00", 0}, {-1, 240, "4:00", 0}, {5, 240, "4:00", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(levelSeconds(c.level), c.seconds) << c.level;
        EXPECT_EQ(introText(c.level), c.intro) << c.level;
        EXPECT_EQ(nextLevel(c.level), c.next) << c.level;
    }
    // The intro of every level reads as the clock does at the level's start.
    for (int level = 0; level < kLevelCount; ++level)
        EXPECT_EQ("0" + introText(level), clockText(levelSeconds(level) - 0.5f)) << level;
}

}  // namespace
}  // namespace tb::matching3d
