// Whack-a-mole: the mole timer, hammer strikes on moles and on the bare
// board, and taps that meet nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/scene.h"
#include "games/toys/whackamole/hummer.h"
#include "games/toys/whackamole/hummer_collision.h"
#include "games/toys/whackamole/template.h"
#include "games/toys/whackamole/wam_manager.h"
#include "tests/support/game_scene.h"

namespace tb {
namespace {

const std::string kCopy = "Game 39 Whack A Mole(Clone)";

class WhackAMoleTest : public ::testing::Test, public test::GameScene {
protected:
    void SetUp() override {
        spawn(whackAMoleTemplate("Game 39 Whack A Mole"));
        manager = scene.findFirst<WAMManager>();
        head = scene.findFirst<HummerCollision>();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(head, nullptr);
    }

    // A tap on a world point, then time for the swing to come down and back.
    void tapAt(Vec3 world) {
        tap(screenOf(world));
        step(24);
    }
    SceneObject& mole(int index) const { return *manager->moles.at(static_cast<std::size_t>(index)); }
    bool shown(const char* marker) { return activeSelf(kCopy + "/Canvas/" + marker); }

    WAMManager* manager = nullptr;
    HummerCollision* head = nullptr;
};

TEST_F(WhackAMoleTest, AMoleStruckScoresAndSinksAndTheBoardCountsAMissAfterwards) {
    ASSERT_EQ(manager->moles.size(), 11u);
    send({{"cmd", "step"}, {"seconds", 0.8}});
    ASSERT_EQ(manager->previousrandom, 0);  // the first mole is the first of the list
    SceneObject& up = mole(0);
    EXPECT_GT(up.transform().localPosition().y, 1.5f);

    tapAt(up.transform().position() + Vec3{0.0f, 0.5f, 0.0f});
    EXPECT_EQ(head->scoreint, 1);
    EXPECT_EQ(head->score->text, "1");
    EXPECT_FLOAT_EQ(up.transform().localPosition().y, WAMManager::kDownHeight);
    EXPECT_TRUE(shown("ptshit"));
    EXPECT_FALSE(shown("ptsmissed"));
    send({{"cmd", "step"}, {"seconds", 0.6}});
    EXPECT_FALSE(shown("ptshit"));

    // The next swing, on the bare board between holes, is a miss again.
    tapAt({0.0f, 0.0f, 2.7f});
    EXPECT_TRUE(shown("ptsmissed"));
    EXPECT_EQ(head->scoreint, 1);
    // A mole knocked down stays down until it is chosen again.
    EXPECT_FLOAT_EQ(up.transform().localPosition().y, WAMManager::kDownHeight);
}

TEST_F(WhackAMoleTest, MolesComeUpOneAtATimeNeverTheSameTwiceInARow) {
    std::set<int> seen;
    int before = -1;
    for (int i = 0; i < 200; ++i) {
        manager->ActivateMole();
        ASSERT_NE(manager->previousrandom, before);
        ASSERT_GE(manager->previousrandom, 0);
        ASSERT_LT(manager->previousrandom, 11);
        seen.insert(manager->previousrandom);
        before = manager->previousrandom;
    }
    EXPECT_EQ(seen.size(), 11u);
    send({{"cmd", "step"}, {"frames", 15}});
    int up = 0;
    for (int i = 0; i < 11; ++i) up += mole(i).transform().localPosition().y > 1.0f ? 1 : 0;
    EXPECT_EQ(up, 1);
}

TEST_F(WhackAMoleTest, ATapThatMeetsNothingLeavesTheHammerWhereItIs) {
    SceneObject& hammer = scene.findFirst<Hummer>()->object();
    const Vec3 before = hammer.transform().position();
    send({{"cmd", "tap"}, {"x", 540}, {"y", 1910}});  // the sky above the board
    send({{"cmd", "step"}, {"frames", 10}});
    EXPECT_EQ(hammer.transform().position(), before);
    EXPECT_FALSE(shown("ptsmissed"));
}

}  // namespace
}  // namespace tb
