// A player's road through the driver: tap teeth until the animal bites,
// watch the count, and the next animal opens its mouth.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/driven_game.h"

namespace tb {
namespace {

TEST(SharkToyDriverTest, TappingTeethUntilTheBiteCountsItAndBringsTheDog) {
    test::DrivenGame game(33);
    game.seconds(1.5);
    game.set("SharkToyManager", "target", 3);
    const std::string teeth = "Animals/Crocodile(Clone)/Head/Teeth/Tooth ";
    for (int i : {0, 5, 10}) {
        game.tap(teeth + std::to_string(i));
        game.frames(2);
    }
    EXPECT_TRUE(game.active("Canvas/img"));
    game.seconds(0.6);
    EXPECT_EQ(game.get("SharkToyManager", "com_count"), 1);
    EXPECT_EQ(game.text("Canvas/CounterPanel/completeCounter/Text"), "1");
    game.seconds(2.5);
    EXPECT_EQ(game.get("SharkToyManager", "mainToy")["path"], game.copy() + "/Animals/Dog(Clone)");
    EXPECT_EQ(game.events().back(), "gsharktoy_btn_dog");
}

}  // namespace
}  // namespace tb
