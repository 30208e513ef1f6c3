// The block puzzle in play: the board, dealing, dragging and dropping,
// breaking lines, scores, help and game over.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "games/puzzle/blocks/rules/block_board.h"
#include "games/puzzle/blocks/blocks_assets.h"
#include "games/puzzle/blocks/game_board_generator.h"
#include "games/puzzle/blocks/game_play_ui.h"
#include "games/puzzle/blocks/play_panel_template.h"
#include "tests/games/puzzle/blocks/block_puzzle_fixture.h"

namespace tb {
namespace {

using test::BlockPuzzleLaunch;
using test::run;

// Checks the block puzzle at two levels. Small hand-built scenes test the board layout, the
// reading of shapes and the clearing of a cell on their own, while the BlockPuzzleTest cases
// launch the whole game on a settings store and play it with finger drags. Dealing, scoring, line
// breaks and the end of a game come after delays, so the tests run the scene for chosen times and
// look just before or after a step is due. The two counting helpers find spawned effects by object
// name, including the "(Clone)" ending.
int countNamed(const SceneObject& under, const std::string& name) {
    int n = under.name() == name ? 1 : 0;
    for (const auto& child : under.children()) n += countNamed(*child, name);
    return n;
}

// Starts from the root objects, so an effect is found wherever it hangs, not just under the board.
int countInScene(const Scene& scene, const std::string& name) {
    int n = 0;
    for (const auto& top : scene.roots()) n += countNamed(*top, name);
    return n;
}

class BlockPuzzleTest : public ::testing::Test {
protected:
    // Belongs to the fixture, so it outlives the launches made in a test body and carries settings
    // from one launch to the next.
    MemorySettingsStore store;
};

TEST(BlockBoardLayoutTest, CellsAreCentredOnTheBoardWithIntegerHalving) {
    Scene scene;
    SceneObject& panel = scene.createObject("Panel");
    RectTransform::of(panel);
    SceneObject& content = panel.addChild("BoardContent");
    RectTransform::of(content);
    GamePlay& play = panel.add<GamePlay>();  // collects the cells
    GameBoardGenerator& generator = panel.add<GameBoardGenerator>();
    generator.TotalRows = 2;
    generator.TotalColumns = 3;
    generator.blockSpace = 5;
    generator.BoardContent = content;
    generator.emptyBlockTemplate = Template("Cell", [](SceneObject& root) {
        RectTransform::of(root).sizeDelta = {100.0f, 100.0f};
        root.add<Block>();
        root.addChild("Image").add<Image>();
    });
    // Starts from an empty grid, so the six cells counted below are those GenerateBoard adds.
    play.blockGrid.clear();
    generator.GenerateBoard();

    ASSERT_EQ(play.blockGrid.size(), 6u);
    EXPECT_EQ(generator.cellIndex, 6);
    // Cells of 100 with a gap of 5 are 105 apart. Half of 105 is cut to 52, so the rows lie at 52
    // and 52 - 105 = -53, not at 52.5 and -52.5.
    const float xs[] = {-105, 0, 105}, ys[] = {52, -53};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            // Cells are stored row by row: with three columns, row 1, column 2 is index 5.
            const Block& cell = *play.blockGrid[static_cast<std::size_t>(r * 3 + c)];
            EXPECT_EQ(cell.object().name(), "Block-" + std::to_string(r) + "-" + std::to_string(c));
            EXPECT_EQ(cell.rowID, r);
            EXPECT_EQ(cell.columnID, c);
            EXPECT_EQ(RectTransform::of(cell.object()).anchoredPosition, (Vec2{xs[c], ys[r]}));
            EXPECT_TRUE(cell.blockImage);
        }
}

TEST(ShapeInfoTest, BlocksComeFromThreePartNamesAndTheFirstIsTheAnchor) {
    Scene scene;
    SceneObject& shape = scene.createObject("Shape");
    shape.addChild("Shadow-1");                         // two parts: not a block
    SceneObject& first = shape.addChild("Block-0-1");
    first.add<Image>(blockPicture(3));
    shape.addChild("Block-1-0").addChild("Block-x-y");  // nested, non-numeric: row 0, column 0
    // Added last because ShapeInfo reads the children as it is added; the blocks must already be
    // there.
    ShapeInfo& info = shape.add<ShapeInfo>();

    ASSERT_EQ(info.ShapeBlocks.size(), 3u);
    EXPECT_EQ(info.firstBlock.block.get(), &first.transform());
    // X holds the anchor's row and Y its column, so "Block-0-1" gives 0 and 1.
    EXPECT_EQ(info.startOffsetX, 0);
    EXPECT_EQ(info.startOffsetY, 1);
    EXPECT_EQ(info.ShapeBlocks[1].rowID, 1);
    EXPECT_EQ(info.ShapeBlocks[2].rowID, 0);
    EXPECT_EQ(info.ShapeBlocks[2].columnID, 0);
    EXPECT_EQ(info.pictureNumber(), 3);
}

TEST(BlockTest, ClearingPlaysAnEffectEvenForAnOutOfRangeIndex) {
    Scene scene;
    SceneObject& cellObject = scene.createObject("Cell");
    Block& cell = cellObject.add<Block>();
    cell.blockImage = &cellObject.addChild("Image").add<Image>();
    cell.explosion = {Template("Burst A", [](SceneObject&) {}), Template("Burst B", [](SceneObject&) {})};
    for (int id : {-1, 0, 1, 2, 99}) {
        // Fills the cell again before each clear, so every index starts from a filled cell.
        cell.SetBlockImage(blockPicture(3), 4);
        cell.ClearBlock(id);
        EXPECT_FALSE(cell.isFilled);
        EXPECT_EQ(cell.blockID, -1);
        EXPECT_EQ(cell.blockImage->color.a, 0.0f);
    }
    // Indexes are held to the ends of the two-effect list. No frame runs in this test, so no burst
    // has had time to remove itself before the count.
    EXPECT_EQ(countNamed(cellObject, "Burst A(Clone)"), 2);  // -1 and 0
    EXPECT_EQ(countNamed(cellObject, "Burst B(Clone)"), 3);  // 1, 2 and 99
}

TEST_F(BlockPuzzleTest, AGameStartsAtZeroShowsTheBestScoreAndDealsThreeShapes) {
    store.setInt("BestScore", 1230);
    store.setInt("coinBalance", 77);
    BlockPuzzleLaunch game(store);
    // The balance is the running score and a launch resets it, so the 77 left in the store is gone
    // while the best score stays.
    EXPECT_EQ(store.getInt("coinBalance"), 0);
    EXPECT_EQ(game.play().txtScore->text, "0");
    EXPECT_EQ(game.play().highScore->text, "1230");
    EXPECT_EQ(game.play().blockGrid.size(), 64u);
    EXPECT_EQ(game.shapeIn(0), nullptr) << "the first shapes come after half a second";
    run(game.scene, 0.55f);
    for (int i = 0; i < 3; ++i) EXPECT_NE(game.shapeIn(i), nullptr);
    // Dealing takes shapes out of the pool, so three deals leave 37 of the 40 entries.
    EXPECT_EQ(game.spawner().shapeBlockProbabilityPool().size(), 40u - 3u) << "the catalogue's weights add up to 40";
}

TEST_F(BlockPuzzleTest, ANewSetIsDealtOnlyWhenAllThreeShapesArePlaced) {
    BlockPuzzleLaunch game(store);
    run(game.scene, 0.6f);
    ShapeInfo* third = game.shapeIn(2);
    // Two shapes are removed by hand in place of two drops. A refill with one shape left deals
    // nothing and just moves that shape up.
    game.scene.destroy(game.shapeIn(0)->object());
    game.scene.destroy(game.shapeIn(1)->object());
    game.scene.frame(test::kFrame);
    game.spawner().FillShapeContainer();
    EXPECT_EQ(game.shapeIn(0), third) << "the last shape moves to the first container";
    EXPECT_EQ(game.shapeIn(1), nullptr);
    EXPECT_EQ(game.shapeIn(2), nullptr);

    game.scene.destroy(third->object());
    game.scene.frame(test::kFrame);
    game.spawner().FillShapeContainer();
    for (int i = 0; i < 3; ++i) EXPECT_NE(game.shapeIn(i), nullptr);
}

TEST_F(BlockPuzzleTest, DroppingAShapeOnFreeCellsFillsThemAndScoresTenPerCell) {
    BlockPuzzleLaunch game(store);
    game.playWithOnly(test::kCornerBottomRight);
    // The anchor lands on row 3, column 3. The other two blocks fall on row 4, columns 2 and 3,
    // which leaves (3, 2) as the shape's open corner.
    game.drag(0, 3, 3, 3);
    EXPECT_FALSE(game.play().currentShape);
    EXPECT_TRUE(game.play().highlightingBlocks.empty());
    for (auto [r, c] : {std::pair{3, 3}, {4, 2}, {4, 3}}) {
        EXPECT_TRUE(game.cell(r, c).isFilled) << r << "," << c;
        EXPECT_EQ(game.cell(r, c).blockImage->color.a, 1.0f);
    }
    EXPECT_FALSE(game.cell(3, 2).isFilled);
    EXPECT_EQ(game.play().MoveCount, 1);
    EXPECT_EQ(game.play().currentID, 0) << "the red picture is number 1";
    // The score follows the drop after a short delay, so it is read only after this wait: three
    // cells at ten each make 30.
    run(game.scene, 0.15f);
    EXPECT_EQ(game.coins(), 30);
    EXPECT_EQ(store.getInt("BestScore"), 30) << "reaching the best score raises it at once";
    EXPECT_EQ(game.play().txtScore->text, "30");
    EXPECT_EQ(game.play().highScore->text, "30");
}

TEST_F(BlockPuzzleTest, AShapeDroppedHalfOffTheBoardOrTappedGoesBack) {
    BlockPuzzleLaunch game(store);
    game.playWithOnly(test::kLine4Across);
    ShapeInfo* shape = game.shapeIn(1);
    game.drag(1, 2, 6, 3);  // columns 6..9: half off the right edge
    EXPECT_TRUE(game.play().highlightingBlocks.empty());
    // Time for the shape to travel back to its container and shrink to its resting scale.
    run(game.scene, 0.6f);
    EXPECT_EQ(game.shapeIn(1), shape);
    EXPECT_EQ(shape->object().transform().localPosition(), (Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(shape->object().transform().localScale().x, 0.6f);
    EXPECT_EQ(game.play().MoveCount, 0);
    for (Handle<Block>& cell : game.play().blockGrid) EXPECT_FALSE(cell->isFilled);

    // A preview left from a drag is not a drop for a later tap.
    game.drag(1, 2, 2, 3);
    ASSERT_EQ(game.play().MoveCount, 1);
    run(game.scene, 0.2f);
    // The second container was just used, so the first still holds a shape to tap. The finger goes
    // down and up with no move between.
    ShapeInfo* next = game.shapeIn(0);
    const Vec2 at = game.screenOf(next->object().transform());
    game.scene.input().setFinger(0, TouchPhase::Began, at);
    game.scene.frame(test::kFrame);
    game.scene.input().setFinger(0, TouchPhase::Ended, at);
    game.scene.frame(test::kFrame);
    EXPECT_EQ(game.play().MoveCount, 1);
}

TEST_F(BlockPuzzleTest, DraggingAnotherShapeRightAfterADropLeavesThePlacedCellsAlone) {
    BlockPuzzleLaunch game(store);
    game.playWithOnly(test::kLine4Across);
    // No wait follows this drop, on purpose: its cells must still be unscored when the next drag
    // begins.
    game.drag(0, 7, 0, 1);
    // Within the board check's delay: preview the next shape over other cells, then let it go off the board.
    ShapeInfo* next = game.shapeIn(1);
    const Vec2 press = game.screenOf(next->object().transform());
    game.scene.input().setFinger(0, TouchPhase::Began, press);
    game.scene.frame(test::kFrame);
    // The finger is not corrected for the shape's lift or anchor, so which cells light up is left
    // open; the test needs just some preview.
    game.scene.input().setFinger(0, TouchPhase::Moved, game.screenOf(game.cell(3, 2).transform()));
    game.scene.frame(test::kFrame);
    EXPECT_FALSE(game.play().highlightingBlocks.empty());
    // Moving off the board drops the preview. If that cleanup also reached the cells placed
    // before, they would lose their picture or their score.
    game.scene.input().setFinger(0, TouchPhase::Moved, press + Vec2{0.0f, 60.0f});
    game.scene.frame(test::kFrame);
    game.scene.input().setFinger(0, TouchPhase::Ended, press + Vec2{0.0f, 60.0f});
    game.scene.frame(test::kFrame);
    run(game.scene, 0.2f);

    for (int c = 0; c < 4; ++c) {
        EXPECT_TRUE(game.cell(7, c).isFilled);
        EXPECT_EQ(game.cell(7, c).blockImage->color.a, 1.0f) << "column " << c;
    }
    EXPECT_EQ(game.coins(), 40) << "the drop still counts its four cells";
}

TEST_F(BlockPuzzleTest, AFullRowBreaksWithItsBonusAndTheRulesSeeItGoneAtOnce) {
    BlockPuzzleLaunch game(store);
    game.playWithOnly(test::kLine4Across);
    // Fills columns 0 to 3 and lets that drop score before the second one completes the row with
    // columns 4 to 7.
    game.drag(0, 0, 0);
    run(game.scene, 0.2f);
    game.drag(1, 0, 4);
    EXPECT_TRUE(game.cell(0, 7).isFilled);
    run(game.scene, 0.12f);  // the board check ran; the cells break one after another
    EXPECT_FALSE(game.play().board().isFilled({0, 7}));
    EXPECT_TRUE(game.cell(0, 7).isFilled) << "the last cell of the row has not broken yet";
    // The rules use the logical board, so a new line already fits on columns 4 to 7 while some of
    // the cells there still show as filled.
    EXPECT_TRUE(game.play().CheckShapeCanPlace(&game.cell(0, 4), game.shapeIn(2)));

    run(game.scene, 0.23f);
    const SceneObject* effects = GameBoardGenerator::Instance->effectsLayer.get();
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(countNamed(*effects, "Block Break 6(Clone)"), 8) << "one burst per cell over the board, in the line's blue";
    for (int c = 0; c < 8; ++c) EXPECT_FALSE(game.cell(0, c).isFilled) << "column " << c;
    // Two drops of four cells give 40 each, and the broken row adds 100.
    EXPECT_EQ(game.coins(), 40 + 40 + 100);

    run(game.scene, 0.6f);
    EXPECT_EQ(countInScene(game.scene, "Block Break 6(Clone)"), 0) << "the bursts remove themselves";
}

TEST_F(BlockPuzzleTest, TheHelpShowsOnceUntilTheFirstPressOnAShape) {
    {
        BlockPuzzleLaunch game(store);
        SceneObject& help = *GameController::Instance->classichelppanel;
        EXPECT_FALSE(help.activeSelf());
        run(game.scene, 0.6f);
        EXPECT_TRUE(help.activeSelf());
        EXPECT_TRUE(game.play().isHelpOnScreen);
        run(game.scene, 0.3f);
        game.drag(0, 20, 20);  // off the board: the press alone dismisses the help
        EXPECT_FALSE(help.activeSelf());
        EXPECT_FALSE(game.play().isHelpOnScreen);
        EXPECT_EQ(store.getInt("isBasicHelpShown"), 1);
    }
    // The first launch has ended with its block, so Instance now leads to this one. The flag kept
    // in the store is what holds the help back.
    BlockPuzzleLaunch again(store);
    run(again.scene, 1.0f);
    EXPECT_FALSE(GameController::Instance->classichelppanel->activeSelf());
}

TEST_F(BlockPuzzleTest, WhenNothingFitsTheNoticeShowsAndANewGameFollows) {
    store.setInt("isBasicHelpShown", 1);
    BlockPuzzleLaunch game(store);
    game.playWithOnly(test::kSquare3);
    // Four squares leave two-wide strips where no square fits.
    game.drag(0, 0, 0);
    game.drag(1, 0, 3);
    game.drag(2, 3, 0);
    // The first three drops empty the containers, so the fourth square needs a new set to be dealt
    // first.
    run(game.scene, 0.5f);
    game.drag(0, 3, 3);
    EXPECT_EQ(game.play().MoveCount, 4);
    // The panel is kept as a bare address to compare with later, while the notice is held by a
    // Handle that can be tested before use.
    const SceneObject* firstPanel = GameController::Instance->gameplaypanel.get();
    const Handle<SceneObject> alert = GamePlayUI::Instance->alertWindow;

    // Adds up to 0.75 seconds, just short of the notice, which is up by 0.85.
    run(game.scene, 0.1f + 0.2f + 0.45f);  // board check, probe, most of the pause
    EXPECT_FALSE(alert->activeSelf());
    run(game.scene, 0.1f);
    EXPECT_TRUE(alert->activeSelf());
    EXPECT_EQ(game.coins(), 4 * 90);
    // The notice is still up here and the new panel is in place 0.2 seconds later, so these two
    // waits bracket the moment of the restart.
    run(game.scene, 1.35f);
    EXPECT_TRUE(alert && alert->activeSelf());
    run(game.scene, 0.2f);
    EXPECT_NE(GameController::Instance->gameplaypanel.get(), firstPanel);
    EXPECT_EQ(game.coins(), 0);
    EXPECT_EQ(store.getInt("BestScore"), 360);
    EXPECT_EQ(game.analytics.events(), std::vector<std::string>{"gblockpuzzle_btn_restart"});
    // The new panel must take the same place among the canvas's children, since that order decides
    // what is drawn on top.
    EXPECT_EQ(GameController::Instance->mainCanvas->child(1).name(), "GamePlay(Clone)");
    run(game.scene, 1.0f);
    for (int i = 0; i < 3; ++i) EXPECT_NE(game.shapeIn(i), nullptr) << "the new game deals afresh";
}

}  // namespace
}  // namespace tb
