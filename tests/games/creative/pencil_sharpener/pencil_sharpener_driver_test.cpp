// A player's road through the driver: a rightward swipe, then clockwise
// circles around the sharpener shorten the pencil and shed shavings.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/mathf.h"
#include "tests/support/driven_game.h"

namespace tb {
namespace {

TEST(PencilSharpenerDriverTest, ASwipeRightThenClockwiseCirclesSharpenThePencil) {
    test::DrivenGame game(36);
    game.ok({{"cmd", "swipe"}, {"from", {300, 700}}, {"to", {800, 700}}, {"seconds", 0.3}});
    game.frames(2);
    const Vec2 centre = game.screenOf("Sphere");
    const float radius = 320.0f;
    auto around = [&](float degrees) {
        const float a = degrees * kPi / 180.0f;
        return centre + Vec2{std::cos(a), std::sin(a)} * radius;
    };
    game.touch("began", around(90.0f));
    for (float a = 82.0f; a >= 90.0f - 360.0f; a -= 8.0f) game.touch("moved", around(a));
    game.touch("ended", around(-270.0f));
    EXPECT_GT(game.get("Pencil", "currentEndorsement").get<float>(), 300.0f);
    EXPECT_LT(game.get("Pencil", "length").get<float>(), 3.0f);
    EXPECT_FALSE(game.active("Canvas/swipetxt"));
}

}  // namespace
}  // namespace tb
