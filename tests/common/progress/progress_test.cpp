/*
 * Checks two small progress helpers, one that steps through a list of items in a circle and one
 * that reports the moment a target count is reached.
 */
#include <gtest/gtest.h>

#include "common/progress/completion_counter.h"
#include "common/progress/item_cycler.h"

namespace tb {
namespace {

TEST(ItemCyclerTest, AdvancesAndWrapsAfterTheLastItem) {
    ItemCycler shapes(16);
    std::vector<int> seen;
    for (int i = 0; i < 17; ++i) seen.push_back(shapes.advance());
    EXPECT_EQ(seen.front(), 1);
    // The first advance already leaves item 0, so seen[i] holds i + 1 until the wrap.
    EXPECT_EQ(seen[14], 15);
    EXPECT_EQ(seen[15], 0);  // after the last comes the first
    EXPECT_EQ(seen[16], 1);
}

TEST(ItemCyclerTest, SelectRefusesIndicesOutsideTheItems) {
    ItemCycler sheets(5, 2);
    EXPECT_FALSE(sheets.select(5));
    EXPECT_FALSE(sheets.select(-1));
    EXPECT_EQ(sheets.current(), 2);
    EXPECT_TRUE(sheets.select(4));
    EXPECT_EQ(sheets.advance(), 0);
    EXPECT_EQ(ItemCycler(0).count(), 1);  // an empty list still has one slot
    // A start index past the end falls back to the first item.
    EXPECT_EQ(ItemCycler(3, 7).current(), 0);
}

TEST(CompletionCounterTest, CompletesOnceOnTheStepThatReachesTheTarget) {
    CompletionCounter sheet{0, 3};
    EXPECT_FALSE(sheet.add());
    EXPECT_FALSE(sheet.add());
    EXPECT_TRUE(sheet.add());
    EXPECT_FALSE(sheet.add());  // past the target: no second completion
    EXPECT_TRUE(sheet.complete());
    sheet.reset();
    EXPECT_FALSE(sheet.complete());
    // A target of 0 is not completed by adding, since the count is already past it after the first
    // step.
    CompletionCounter never{0, 0};
    EXPECT_FALSE(never.add());
}

}  // namespace
}  // namespace tb
