// Nail hammering: strikes on standing, nearly flush and flush nails, the
// plank, the hammer's two poses, and fresh sets of nails.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "games/toys/nails/nailand_hammer.h"
#include "games/toys/nails/template.h"
#include "tests/support/game_scene.h"

namespace tb {
namespace {

// The game's first frame, which places the nails, runs in each test, so a
// test may change the spots before it.
class NailHammeringTest : public ::testing::Test, public test::GameScene {
protected:
    void SetUp() override {
        spawn(nailHammeringTemplate("Game 46 Nail Hammering"), nullptr, false);
        game = scene.findFirst<NailandHammer>();
        ASSERT_NE(game, nullptr);
    }
    void begin() { step(); }

    // A tap on the head of `nail`, then time for the swing to end.
    void strike(SceneObject& nail) {
        tap(screenOf(nail.transform().position() + Vec3{0.0f, 0.1f, 0.0f}));
        seconds(0.5);
    }
    SceneObject& nail(int index) const { return *game->generatednailsarray.at(static_cast<std::size_t>(index)); }
    // Every nail but `keep` put far out of the way, and `keep` at `height`.
    SceneObject& only(int keep, float height) {
        for (int i = 0; i < static_cast<int>(game->generatednailsarray.size()); ++i)
            if (i != keep) nail(i).transform().setPosition({40.0f + 3.0f * static_cast<float>(i), 3.0f, 40.0f});
        SceneObject& n = nail(keep);
        n.transform().setPosition({0.0f, height, 2.0f});
        return n;
    }

    NailandHammer* game = nullptr;
};

TEST_F(NailHammeringTest, StrikesSinkANailUntilFlushWhenItCountsOnceAndTurnsGold) {
    begin();
    ASSERT_EQ(game->generatednailsarray.size(), 5u);
    SceneObject& n = only(0, 2.9f);
    strike(n);
    EXPECT_NEAR(n.transform().position().y, 0.9f, 1e-4f);
    EXPECT_NEAR(n.transform().localEulerAngles().x, 350.0f, 1e-3f);
    EXPECT_EQ(NailandHammer::counter, 0);
    strike(n);
    EXPECT_LE(n.transform().position().y, NailandHammer::kFlushHeight + 1e-4f);
    EXPECT_EQ(NailandHammer::counter, 1);
    EXPECT_EQ(NailandHammer::restartcounter, 1);
    EXPECT_EQ(n.find("Head")->get<MeshRenderer>()->sharedMaterial, game->nailmaterialchanged);
    const float flush = n.transform().position().y;
    strike(n);  // already flush: a dull knock, nothing more
    EXPECT_FLOAT_EQ(n.transform().position().y, flush);
    EXPECT_EQ(NailandHammer::counter, 1);
    EXPECT_EQ(send({{"cmd", "get"}, {"component", "NailandHammer"}, {"field", "counter"}})["value"], 1);
    EXPECT_EQ(game->counterText->text, "1");
}

// A strike that ends just above the old counting line still drives the nail
// home; other strikes keep their depth.
TEST_F(NailHammeringTest, AStrikeEndingAtOrBelowTheFlushLineDrivesTheNailHome) {
    struct Case {
        float start, after;
        int counted;
    };
    const Case cases[] = {
        {0.95f, NailandHammer::kFlushHeight, 1}, {0.5f, -1.5f, 1}, {1.5f, -0.5f, 0}, {1.0f, -1.1f, 1}};
    begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const int before = NailandHammer::counter;
        SceneObject& n = only(1, c.start);
        strike(n);
        EXPECT_NEAR(n.transform().position().y, c.after, 1e-4f);
        EXPECT_EQ(NailandHammer::counter - before, c.counted);
    }
}

TEST_F(NailHammeringTest, TapsOnEachHalfTurnTheHammerToThatSidesPose) {
    begin();
    only(0, 3.0f);
    send({{"cmd", "tap"}, {"x", 900}, {"y", 700}});
    EXPECT_LT(angle(game->transform().rotation(), game->rightrot->rotation()), 0.01f);
    send({{"cmd", "step"}, {"seconds", 0.5}});
    send({{"cmd", "tap"}, {"x", 100}, {"y", 700}});
    EXPECT_LT(angle(game->transform().rotation(), game->leftrot->rotation()), 0.01f);
    // The hammer came over the plank where the finger was, at its own height.
    EXPECT_FLOAT_EQ(game->transform().position().y, NailandHammer::kHammerHeight);
}

TEST_F(NailHammeringTest, WithFewerSpotsThanNailsTheSetIsSmallerAndStillRenews) {
    game->positions.resize(3);
    begin();
    ASSERT_EQ(game->generatednailsarray.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SceneObject& n = only(i, -0.5f);
        strike(n);
    }
    EXPECT_EQ(NailandHammer::restartcounter, 3);
    EXPECT_TRUE(game->restartonce);
    send({{"cmd", "step"}, {"seconds", 1.1}});
    EXPECT_EQ(NailandHammer::restartcounter, 0);
    ASSERT_EQ(game->generatednailsarray.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_GT(nail(i).transform().position().y, 1.0f);
    EXPECT_EQ(NailandHammer::counter, 3);
}

TEST_F(NailHammeringTest, FiveDrivenNailsBringAFreshSetASecondLater) {
    begin();
    for (int i = 0; i < 5; ++i) strike(only(i, -0.5f));
    EXPECT_EQ(NailandHammer::counter, 5);
    const Handle<SceneObject> old = game->generatednailsarray[0];
    send({{"cmd", "step"}, {"seconds", 1.1}});
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(game->generatednailsarray.size(), 5u);
    EXPECT_EQ(NailandHammer::counter, 5);
}

}  // namespace
}  // namespace tb
