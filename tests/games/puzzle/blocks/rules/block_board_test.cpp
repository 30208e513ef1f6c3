// The block puzzle's rules without the engine: where shapes land, breaking
// rows and columns, scoring, the weighted bag and game over.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "games/puzzle/blocks/rules/block_board.h"
#include "games/puzzle/blocks/rules/extentions.h"
#include "games/puzzle/blocks/rules/shape_bag.h"

namespace tb {
namespace {

// A shape from rows of '#' (block) and '.' (none), anchored on its first
// block in row-major order.
BlockShape shapeOf(const std::vector<std::string>& rows) {
    BlockShape s;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[static_cast<std::size_t>(r)].size()); ++c)
            if (rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#') s.blocks.push_back({r, c});
    // The scan pushes blocks row by row, so front() is the topmost block and the leftmost in its
    // row. For {".#", "##"} that is (0, 1), not the corner (0, 0). The empty check is needed
    // because front() on an empty vector is undefined.
    s.anchor = s.blocks.empty() ? CellPos{} : s.blocks.front();
    return s;
}

// No column equals the default -1, so leaving out `except` fills the whole row; passing a column
// leaves that one cell as it was.
void fillRow(BlockBoard& board, int row, int except = -1) {
    for (int c = 0; c < board.columns(); ++c)
        if (c != except) board.fill({row, c}, 1);
}

TEST(BlockBoardTest, ShapesFitInsideTheBoardAndNotAcrossItsEdges) {
    struct Case {
        const char* what;
        std::vector<std::string> shape;
        // The cell the anchor block lands on, which need not be the shape's top-left corner.
        CellPos at;
        bool fits;
    };
    const std::vector<Case> cases = {
        {"dot in the top-left corner", {"#"}, {0, 0}, true},
        {"dot in the bottom-right corner", {"#"}, {7, 7}, true},
        {"dot off the left edge", {"#"}, {0, -1}, false},
        {"dot off the bottom", {"#"}, {8, 0}, false},
        {"line of five ending on the last column", {"#####"}, {2, 3}, true},
        {"line of five one past the last column", {"#####"}, {2, 4}, false},
        {"line of four down to the last row", {"#", "#", "#", "#"}, {4, 0}, true},
        {"line of four one past the last row", {"#", "#", "#", "#"}, {5, 0}, false},
        {"square three in the bottom-right corner", {"###", "###", "###"}, {5, 5}, true},
        {"square three half off the right", {"###", "###", "###"}, {5, 6}, false},
        // Anchor at row 0, column 1: the block to its lower left reaches column 0.
        {"corner with its anchor on the left edge", {".#", "##"}, {0, 0}, false},
        {"corner with its anchor one in", {".#", "##"}, {0, 1}, true},
        {"corner with its anchor on the last row", {".#", "##"}, {7, 1}, false},
    };
    // An empty board leaves only the edges to decide each case. A line of five anchored at column
    // 3 covers columns 3 to 7 and fits; from column 4 it would need column 8.
    const BlockBoard board(8, 8);
    for (const Case& c : cases) EXPECT_EQ(board.canPlace(shapeOf(c.shape), c.at), c.fits) << c.what;
}

TEST(BlockBoardTest, AnchorOffsetPlacesTheShapeRelativeToItsTopLeft) {
    BlockBoard board(8, 8);
    const BlockShape corner = shapeOf({".#", "##"});
    ASSERT_EQ(corner.anchor, (CellPos{0, 1}));
    const std::vector<CellPos> placed = board.place(corner, {3, 3}, 4);
    // Top-left of the shape is (3, 2).
    EXPECT_EQ(placed, (std::vector<CellPos>{{3, 3}, {4, 2}, {4, 3}}));
    EXPECT_TRUE(board.isFilled({4, 2}));
    // The gap in the shape's bounding box must stay empty: only cells with a block are filled.
    EXPECT_FALSE(board.isFilled({3, 2}));
    EXPECT_EQ(board.blockID({4, 3}), 4);
}

TEST(BlockBoardTest, FilledCellsBlockAPlacementAndAFailedPlacementChangesNothing) {
    BlockBoard board(8, 8);
    board.fill({2, 4}, 0);
    const BlockShape line = shapeOf({"###"});
    // The line would cover (2, 2), (2, 3) and (2, 4), and only the last is taken. Since (2, 2) is
    // free, checking it after the refused place() shows that nothing was written before the clash
    // was found.
    EXPECT_FALSE(board.canPlace(line, {2, 2}));
    EXPECT_TRUE(board.place(line, {2, 2}, 1).empty());
    EXPECT_FALSE(board.isFilled({2, 2}));
    EXPECT_TRUE(board.isFilled({2, 4})) << "a shape keyed 0 still fills its cell";
    EXPECT_TRUE(board.canPlace(BlockShape{}, {2, 4})) << "a shape without blocks fits anywhere";
}

TEST(BlockBoardTest, RowsAndColumnsThroughThePlacementBreakTogether) {
    BlockBoard board(8, 8);
    fillRow(board, 5, 3);
    // Row 5 and column 3 now each lack only their crossing cell (5, 3), so the single fill further
    // down completes both lines.
    for (int r = 0; r < 8; ++r)
        if (r != 5) board.fill({r, 3}, 2);
    fillRow(board, 6, 0);  // not full, not through the placement
    board.fill({5, 3}, 7);

    const FullLines full = board.fullLinesThrough({{5, 3}});
    EXPECT_EQ(full.rows, std::vector<int>{5});
    EXPECT_EQ(full.columns, std::vector<int>{3});
    // The two lines share (5, 3) yet count as two.
    EXPECT_EQ(full.count(), 2);

    board.clearLines(full);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(board.isFilled({5, i}));
        EXPECT_FALSE(board.isFilled({i, 3}));
    }
    EXPECT_TRUE(board.isFilled({6, 1})) << "other cells stay";
}

TEST(BlockBoardTest, LinesAreListedOnceInTheOrderTheirCellsWerePlaced) {
    BlockBoard board(4, 4);
    for (int r = 0; r < 4; ++r) fillRow(board, r);
    // Every line of the board is full, so only the listing is at stake. (2, 1) gives row 2 and
    // column 1, (0, 1) adds row 0 and repeats column 1, (2, 3) repeats row 2 and adds column 3.
    const FullLines full = board.fullLinesThrough({{2, 1}, {0, 1}, {2, 3}});
    EXPECT_EQ(full.rows, (std::vector<int>{2, 0}));
    EXPECT_EQ(full.columns, (std::vector<int>{1, 3}));
}

TEST(BlockBoardTest, ScoringCountsCellsAndLineBonuses) {
    struct Case {
        int cells, lines, score, sound;
    };
    // Each cell scores 10, and one to six lines add 100, 300, 600, 1000, 1500 and 1800: 4 cells
    // with 2 lines give 40 + 300 = 340. The sound number follows the line count but stays at 4 for
    // five and six lines.
    const std::vector<Case> cases = {
        {1, 0, 10, 0},  {4, 0, 40, 0},   {3, 1, 130, 1},  {4, 2, 340, 2},
        {5, 3, 650, 3}, {9, 4, 1090, 4}, {9, 5, 1590, 4}, {9, 6, 1890, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(placementScore(c.cells, c.lines), c.score) << c.cells << " cells, " << c.lines << " lines";
        EXPECT_EQ(lineBreakSound(c.lines), c.sound) << c.lines << " lines";
    }
}

TEST(BlockBoardTest, GameIsOverWhenNoOfferedShapeFitsAnyEmptyCell) {
    BlockBoard board(3, 3);
    fillRow(board, 0);
    fillRow(board, 2);
    board.fill({1, 1}, 1);  // empty: (1, 0) and (1, 2), apart
    EXPECT_FALSE(board.anyShapeFits({shapeOf({"##"}), shapeOf({"#", "#"})}));
    // One fitting shape is enough: the single block goes into either hole although the domino fits
    // nowhere.
    EXPECT_TRUE(board.anyShapeFits({shapeOf({"##"}), shapeOf({"#"})}));
    EXPECT_TRUE(board.anyShapeFits({BlockShape{}})) << "a missing shape counts as fitting";

    // This fills the last two holes. canPlace() accepts a shape without blocks even on a filled
    // cell, but anyShapeFits() still has to report false once no cell is empty.
    fillRow(board, 1);
    EXPECT_FALSE(board.anyShapeFits({BlockShape{}})) << "a full board fits nothing";
}

TEST(ShapeBagTest, EveryPassOfTheBagDealsEachShapeAsOftenAsItsWeight) {
    ShapeBag bag(1234u);
    std::map<int, int> total;
    for (int pass = 0; pass < 500; ++pass) {
        bag.clear();
        bag.add(10, 2);
        bag.add(20, 1);
        bag.add(30, 1);
        bag.shuffle();
        std::map<int, int> dealt;
        while (!bag.empty()) ++dealt[bag.takeFirst()];
        // Comparing maps ignores the order dealt and checks the counts alone, so a lost, extra or
        // unknown id fails on any pass.
        EXPECT_EQ(dealt, (std::map<int, int>{{10, 2}, {20, 1}, {30, 1}}));
        for (const auto& [id, n] : dealt) total[id] += n;
    }
    EXPECT_EQ(total[10], 1000);
    // Since -1 marks an empty bag, it can't double as a shape id; the loop above tests empty()
    // before each take.
    EXPECT_EQ(bag.takeFirst(), -1) << "an empty bag deals nothing";
}

TEST(ShapeBagTest, TheSameSeedDealsTheSameOrderAndTheOrderIsShuffled) {
    auto deal = [](std::uint32_t seed) {
        // Each call builds its own bag, so the seed is the only thing that can differ between two
        // deals.
        ShapeBag bag(seed);
        for (int id = 0; id < 10; ++id) bag.add(id, 3);
        bag.shuffle();
        return bag.pool();
    };
    EXPECT_EQ(deal(7u), deal(7u));
    EXPECT_NE(deal(7u), deal(8u));
    std::vector<int> unshuffled;
    // Three of each id in the order they were added: 0, 0, 0, 1, 1, 1 and so on.
    for (int id = 0; id < 10; ++id) unshuffled.insert(unshuffled.end(), 3, id);
    EXPECT_NE(deal(7u), unshuffled);
}

TEST(ShapeBagTest, ShuffleDealsEveryOrderOfThreeAboutEquallyOften) {
    ShapeBag bag(99u);
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        bag.clear();
        bag.add(1, 1);
        bag.add(2, 1);
        bag.add(3, 1);
        bag.shuffle();
        ++orders[bag.pool()];
    }
    // The map holds only orders that came up, so a missing one would slip past the loop below;
    // hence the size check first.
    ASSERT_EQ(orders.size(), 6u);
    // Six orders share 6000 shuffles, 1000 each on average. The standard deviation is about 29, so
    // 150 leaves roughly five of them, and the fixed seed makes the counts repeatable.
    for (const auto& [order, n] : orders) EXPECT_NEAR(n, 1000, 150);
}

TEST(ExtentionsTest, TryParseIntReadsWholeNumbersAndGivesZeroForAnythingElse) {
    const std::vector<std::pair<const char*, int>> cases = {
        {"7", 7}, {"12", 12}, {"-3", -3}, {"+4", 4}, {" 5 ", 5}, {"", 0}, {"abc", 0},
        {"3a", 0}, {"1.5", 0}, {"99999999999", 0}, {"+-2", 0},
    };
    // The second argument, 42, must not show up in a result: unreadable text gives 0. Blanks
    // around a number are accepted, but trailing characters, a double sign or a value too large
    // for int are not.
    for (const auto& [text, value] : cases) EXPECT_EQ(Extentions::TryParseInt(text, 42), value) << '"' << text << '"';
}

}  // namespace
}  // namespace tb
