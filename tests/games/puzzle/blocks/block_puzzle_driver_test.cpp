// A player's road through the automation driver: drop a shape with real
// touches, score, and keep the best score over a restart of the app.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/puzzle/blocks/block_puzzle_fixture.h"
#include "tests/support/scene_driver.h"

namespace tb::test {
namespace {

// Plays the block puzzle from the outside: JSON commands go to a Driver that works on the same
// scene, settings store and analytics as the launch. DrivenLaunch wraps each exchange so that a
// refused command fails the test, and follows each touch with a one-frame step so that the game
// meets the phases in turn. The test drops one shape, then launches again on the same store to see
// which numbers survive.
const std::string kPanel = "Game 22 Block Puzzle(Clone)/Canvas/GamePlay(Clone)";

struct DrivenLaunch : BlockPuzzleLaunch {
    explicit DrivenLaunch(MemorySettingsStore& store) : BlockPuzzleLaunch(store) {}
    Json ok(const Json& request) { return driver.ok(request); }
    Json get(const std::string& path, const std::string& component, const std::string& field) {
        return driver.get(component, field, path);
    }
    // One finger in `phase` at `at` for one frame.
    void touch(const char* phase, Vec2 at) {
        driver.touch(0, phase, at);
        driver.step();
    }
    SceneDriver driver{scene, &analytics};
};

TEST(BlockPuzzleDriverTest, ADropScoresAndTheBestScoreSurvivesARestartOfTheApp) {
    MemorySettingsStore store;
    store.setInt("isBasicHelpShown", 1);
    {
        DrivenLaunch game(store);
        game.ok({{"cmd", "step"}, {"seconds", 1.0}});
        ASSERT_EQ(game.get(kPanel + "/Shapes/ShapeContainer1", "", "active"), true);

        // Pick the first shape up and lay its anchor on the middle of the board.
        ShapeInfo* shape = game.shapeIn(0);
        ASSERT_NE(shape, nullptr);
        const int cells = static_cast<int>(shape->ShapeBlocks.size());
        const Vec2 press = game.screenOf(shape->object().transform());
        const Vec2 anchor = toVec2(shape->firstBlock.block->localPosition());
        const Vec2 lift{0.0f, 1920.0f / 10.0f};  // one world unit of the main camera
        // The dragged shape floats 192 pixels above the finger, so the finger aims that far below
        // the cell, less the anchor's own offset within the shape.
        const Vec2 onBoard = game.screenOf(game.cell(2, 2).transform()) - anchor - lift;
        game.touch("began", press);
        game.touch("moved", press + Vec2{0.0f, 50.0f});
        game.touch("moved", onBoard);
        EXPECT_EQ(game.get(kPanel, "GamePlay", "highlightingBlocks").size(), static_cast<std::size_t>(cells));
        game.touch("ended", onBoard);
        EXPECT_EQ(game.get(kPanel, "GamePlay", "MoveCount"), 1);
        EXPECT_EQ(game.get(kPanel + "/BoardContent/Block-2-2", "Block", "isFilled"), true);
        // The drop fills its cells and counts the move in its own frame; the score waits for the
        // delayed board check.
        game.ok({{"cmd", "step"}, {"seconds", 0.2}});

        const Json settings = game.ok({{"cmd", "settings"}})["settings"];
        EXPECT_EQ(settings["coinBalance"], 10 * cells);
        EXPECT_EQ(settings["BestScore"], 10 * cells);
        EXPECT_EQ(game.get(kPanel + "/Header/txtScore", "Text", "text"), std::to_string(10 * cells));
    }
    const int best = store.getInt("BestScore");
    // The first game is gone with its block; only the store carries over, and the new launch sets
    // its coinBalance back to 0.
    DrivenLaunch again(store);
    again.ok({{"cmd", "step"}, {"frames", 2}});
    EXPECT_EQ(again.ok({{"cmd", "settings"}})["settings"]["coinBalance"], 0);
    EXPECT_EQ(again.get(kPanel + "/Header/Best/highScore", "Text", "text"), std::to_string(best));
    EXPECT_EQ(again.get(kPanel + "/Header/txtScore", "Text", "text"), "0");
    again.ok({{"cmd", "click"}, {"path", kPanel + "/Header/RestartButton"}});
    again.ok({{"cmd", "step"}, {"frames", 1}});
    EXPECT_EQ(again.ok({{"cmd", "events"}})["events"], Json::array({"gblockpuzzle_btn_restart"}));
}

}  // namespace
}  // namespace tb::test
