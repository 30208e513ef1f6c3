// The sliding-tile board: the reshuffle moves every number and always
// leaves an arrangement that slides back into order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/puzzle/slidingtiles/rules/tile_board.h"

namespace tb::slidingtiles {
namespace {

// The same board is shuffled again and again, so round 499 starts from the arrangement round 498
// left. The fixed seed makes a failing round repeat on the next run.
TEST(TileBoard, EveryShuffleMovesEveryTileAndStaysSolvable) {
    RandomGenerator random(11);
    TileBoard board;
    ASSERT_TRUE(board.isSolvable());
    for (int round = 0; round < 500; ++round) {
        const std::vector<int> before = board.tileNumbers();
        board.shuffle(random);
        const std::vector<int>& after = board.tileNumbers();
        for (int cell = 0; cell < TileBoard::kTiles; ++cell)
            ASSERT_NE(after[static_cast<std::size_t>(cell)], before[static_cast<std::size_t>(cell)]) << round;
        // Moving all the numbers is not enough: a lost or doubled number could pass the check
        // above, so the two lists must also hold the same numbers.
        ASSERT_TRUE(std::is_permutation(after.begin(), after.end(), before.begin()));
        ASSERT_TRUE(board.isSolvable()) << round;
    }
}

TEST(TileBoard, ShortListsShuffleWithoutFault) {
    RandomGenerator random(3);
    std::vector<int> none;
    shuffleIntoOneCycle(none, random);
    EXPECT_TRUE(none.empty());
    std::vector<int> one{7};
    shuffleIntoOneCycle(one, random);
    EXPECT_EQ(one, std::vector<int>{7});
    // Two entries have just one cycle through both, the swap, so this result does not depend on
    // the seed.
    std::vector<int> two{1, 2};
    shuffleIntoOneCycle(two, random);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
}

TEST(TileBoard, OnlyEvenArrangementsOfDistinctNumbersAreSolvable) {
    TileBoard board;
    std::vector<int> swapped = board.tileNumbers();
    std::swap(swapped[13], swapped[14]);  // the famous 14-15 swap
    ASSERT_TRUE(board.setTileNumbers(swapped));
    EXPECT_FALSE(board.isSolvable());
    // A second swap elsewhere makes two in all, an even arrangement again.
    std::swap(swapped[0], swapped[1]);
    ASSERT_TRUE(board.setTileNumbers(swapped));
    EXPECT_TRUE(board.isSolvable());
    std::vector<int> repeated = swapped;
    // Cell 2 now repeats cell 3's number. The setter still accepts the list, as it has fifteen
    // entries; isSolvable is what turns it down.
    repeated[2] = repeated[3];
    ASSERT_TRUE(board.setTileNumbers(repeated));
    EXPECT_FALSE(board.isSolvable());

    EXPECT_FALSE(board.setTileNumbers({1, 2, 3}));  // not fifteen: nothing changes
    EXPECT_EQ(board.tileNumbers(), repeated);
    EXPECT_EQ(board.numberAt(0), repeated[0]);
    EXPECT_EQ(board.numberAt(15), 0);  // the gap
    EXPECT_EQ(board.numberAt(-1), 0);
    // Rows are four cells wide: 6 = 1 * 4 + 2, so row 1, column 2.
    EXPECT_EQ(TileBoard::column(6), 2);
    EXPECT_EQ(TileBoard::row(6), 1);
}

}  // namespace
}  // namespace tb::slidingtiles
