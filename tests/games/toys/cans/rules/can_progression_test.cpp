// The stall's levels as data and the way play moves through them, linked
// without the engine.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "games/toys/cans/rules/can_progression.h"

namespace tb {
namespace {

// Checks the level rules as plain functions: a stored index is clamped into the list, a cleared
// level leads to the next or, after the last, to a random one within bounds, and a label parses
// when it holds just an integer.
TEST(CanProgression, StoredIndicesPlayTheNearestLevelAndClearedLevelsAdvance) {
    const int levels = static_cast<int>(canLevelLayouts().size());
    ASSERT_GT(levels, 2);
    struct Case {
        int stored, plays;
    };
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{-5, 0}, Case{levels, levels - 1}, Case{1 << 30, levels - 1}})
        EXPECT_EQ(playableLevel(c.stored, levels), c.plays) << c.stored;
    // With no levels the answer is still 0, which is then not an index that can be used.
    EXPECT_EQ(playableLevel(4, 0), 0);

    RandomGenerator random(11);
    for (int level = 0; level + 1 < levels; ++level) EXPECT_EQ(levelAfter(level, levels, random), level + 1);
    std::set<int> after;
    for (int i = 0; i < 200; ++i) {
        const int next = levelAfter(levels - 1, levels, random);
        ASSERT_GE(next, 0);
        ASSERT_LT(next, levels);
        after.insert(next);
    }
    EXPECT_GT(after.size(), 3u);  // a random level, not a fixed one
}

TEST(CanProgression, EveryLevelHasCansAndTheLabelReadsOnlyPlainNumbers) {
    for (const auto& level : canLevelLayouts()) EXPECT_FALSE(level.empty());
    EXPECT_EQ(parseLevelLabel(" 12 "), std::optional<int>(12));
    EXPECT_EQ(parseLevelLabel("-3"), std::optional<int>(-3));
    // 99999999999 is all digits but too large for a 32-bit int, so it is refused rather than
    // wrapped.
    for (const std::string bad : {"", "  ", "Level 2", "2a", "99999999999"}) EXPECT_FALSE(parseLevelLabel(bad)) << bad;
}

}  // namespace
}  // namespace tb
