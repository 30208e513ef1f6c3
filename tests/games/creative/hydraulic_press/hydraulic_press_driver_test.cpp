// A player's road through the driver: hold the press button until the toy
// is crushed, let go, and the next toy comes; a toy button picks one.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/driven_game.h"

namespace tb {
namespace {

TEST(HydraulicPressDriverTest, HoldingTheButtonCrushesTheToyAndTheNextToyFollows) {
    test::DrivenGame game(32);
    ASSERT_EQ(game.copy(), "Game 32 Hydraulic Press(Clone)");
    const Vec2 button = game.screenOf("Canvas/PressButton");
    game.touch("began", button);
    game.seconds(3.5);
    EXPECT_EQ(game.get("hydralicPress", "stopFinish"), true);
    EXPECT_EQ(game.get("hydralicPress", "generatedToy"), nullptr);
    game.touch("ended", button);
    EXPECT_EQ(game.get("hydralicPress", "comeDown"), false);
    game.seconds(1.6);
    EXPECT_EQ(game.get("hydralicPress", "toyGeneratednumber"), 1);
    EXPECT_EQ(game.get("hydralicPress", "generatedToy")["path"], game.copy() + "/ToyStand/Car(Clone)");
    const auto events = game.events();
    EXPECT_NE(std::find(events.begin(), events.end(), "ghydralicpress_btn_car"), events.end());

    game.click("Canvas/ToyButtons/Toy 8");  // the buttons count from 1
    EXPECT_EQ(game.get("hydralicPress", "toyGeneratednumber"), 7);
    EXPECT_EQ(game.events().back(), "ghydralicpress_btn_babyhorse");
    EXPECT_TRUE(game.active("Canvas/ToyButtons/Toy 8/Selected"));
}

}  // namespace
}  // namespace tb
