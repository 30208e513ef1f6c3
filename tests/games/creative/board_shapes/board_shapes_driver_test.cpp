// A player's road through the driver: drag the heart into its hole.
#include <gtest/gtest.h>

#include "tests/support/driven_game.h"

namespace tb {
namespace {

TEST(BoardShapesDriverTest, TheHeartDraggedOntoItsHoleDropsIn) {
    test::DrivenGame game(37);
    game.seconds(0.5);
    const Vec2 from = game.screenOf("Shapes/heart(Clone)");
    const Vec2 to = game.screenOf("Board/Hole heart");
    game.touch("began", from);
    for (int i = 1; i <= 10; ++i) game.touch("moved", from + (to - from) * (static_cast<float>(i) / 10.0f));
    game.touch("ended", to);
    game.frames(2);
    EXPECT_EQ(game.get("BoardShapes", "completed"), 1);
    EXPECT_TRUE(game.active("Board/Hole heart/Fitted"));
    EXPECT_FALSE(game.active("Shapes/heart(Clone)"));
}

}  // namespace
}  // namespace tb
