// A player's road through the driver: strokes up and down work the pump
// until the balloon bursts, and a new balloon is tied on.
#include <gtest/gtest.h>

#include "tests/support/driven_game.h"

namespace tb {
namespace {

TEST(BalloonPumpDriverTest, StrokesWorkThePumpUntilTheBalloonBurstsAndANewOneComes) {
    test::DrivenGame game(50);
    ASSERT_EQ(game.copy(), "Game 50 Balloon Pumping(Clone)");
    EXPECT_TRUE(game.active("Canvas/tutorial"));
    bool burst = false;
    for (int stroke = 0; stroke < 12 && !burst; ++stroke) {
        const bool up = stroke % 2 == 0;
        Vec2 at{700.0f, up ? 400.0f : 1400.0f};
        game.touch("began", at);
        for (int i = 0; i < 30 && !burst; ++i) {
            at.y += up ? 32.0f : -32.0f;
            game.touch("moved", at);
            burst = game.get("BaloonPumpingControl", "burst") == true;
        }
        game.touch("ended", at);
    }
    ASSERT_TRUE(burst);
    EXPECT_FALSE(game.active("Canvas/tutorial"));
    game.seconds(0.6);
    EXPECT_EQ(game.get("BaloonPumpingControl", "burst"), false);
    EXPECT_NE(game.get("BaloonPumpingControl", "baloon"), nullptr);
}

}  // namespace
}  // namespace tb
