// A player's road through the driver: pop a whole board with taps, the
// next board follows, and a board button picks another.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/driven_game.h"

namespace tb {
namespace {

TEST(BalloonPopDriverTest, PoppingAWholeBoardBringsTheNextAndAButtonPicksAnother) {
    test::DrivenGame game(35);
    ASSERT_EQ(game.copy(), "Game 35 Balloon Popping(Clone)");
    for (int i = 0; i < 12; ++i) {
        game.tap("Boards/Board 0/Balloon " + std::to_string(i));
        game.frames(1);
    }
    EXPECT_EQ(game.get("objectdetect", "totalcount"), 12);
    EXPECT_EQ(game.text("Canvas/CounterPanel/counttext/Text"), "12");
    game.seconds(1.1);
    EXPECT_EQ(game.get("objectdetect", "framnum"), 1);
    EXPECT_TRUE(game.active("Boards/Board 1"));
    EXPECT_EQ(game.events().back(), "gballon_btn_shape2");

    game.click("Canvas/BoardButtons/Board 4");  // the buttons count from 1
    EXPECT_EQ(game.get("objectdetect", "framnum"), 3);
    EXPECT_TRUE(game.active("Boards/Board 3"));
    EXPECT_FALSE(game.active("Boards/Board 1"));
    EXPECT_EQ(game.events().back(), "gballon_btn_shape4");
}

}  // namespace
}  // namespace tb
