// Dish washing through its real scene: the sponge scrubs dirt off, the
// percentage, the rinse and the next dish, the dish buttons, and the rule
// that only a settled dish can be finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/drag/object_drag_handler_3d.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "games/creative/dishes/dish_wash_manager.h"
#include "games/creative/dishes/sponge_scrubber.h"
#include "games/creative/dishes/template.h"
#include "platform/analytics_log.h"
#include "tests/support/test_host.h"

namespace tb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class DishTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        scene.services().analytics = &analytics;
        scene.spawn(dishWashingTemplate("Game 40 Dish Washing"), {}, {});
        scene.frame(kFrame);
        game = DishWashManager::instance.get();
        ASSERT_NE(game, nullptr);
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0f)); ++i) scene.frame(kFrame);
    }
    Vec2 screenOf(Vec3 world) const {
        const Vec3 s = Camera::main(scene)->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    Vec3 sponge() const { return game->Spong->transform().position(); }
    std::string label() const { return game->Cleaningtext->text; }
    void removeAllDirt() {
        game->myParticleSys1->clear();
        game->myParticleSys2->clear();
    }
    int events(const std::string& name) const {
        return static_cast<int>(std::count(analytics.events().begin(), analytics.events().end(), name));
    }

    Scene scene;
    RecordingAnalytics analytics;
    test::TestHost host{scene};
    DishWashManager* game = nullptr;
};

TEST_F(DishTest, ADirtyDishSettlesBeforeItCanBeWashed) {
    EXPECT_EQ(game->dirtLeft(), DishWashManager::kFullDirt);
    EXPECT_EQ(label(), "0%");
    EXPECT_FALSE(game->Iswashing);
    EXPECT_FALSE(game->plan->activeSelf());
    EXPECT_FALSE(game->img->activeSelf());
    // Dirt gone in the first second does not finish the dish.
    removeAllDirt();
    scene.frame(kFrame);
    EXPECT_FALSE(game->img->activeSelf());
    run(1.0f);
    EXPECT_TRUE(game->img->activeSelf());  // once washing is allowed, the empty dish is clean
}

TEST_F(DishTest, TheSpongeIsTakenUpThenScrubsTheDirtUnderItOnlyOverTheDish) {
    run(2.5f);  // the first dish has arrived and settled
    ASSERT_TRUE(game->Iswashing);
    const Vec3 rest = sponge();
    scene.input().setFinger(0, TouchPhase::Began, screenOf(rest));
    scene.frame(kFrame);
    scene.input().setFinger(0, TouchPhase::Stationary, screenOf(rest));
    scene.frame(kFrame);
    EXPECT_TRUE(game->plan->activeSelf());
    EXPECT_EQ(sponge(), rest);  // touching the sponge where it rests does not move it

    // Slide across the middle of the dish, a little at a time.
    int scrubbed = 0;
    for (int i = 0; i <= 40; ++i) {
        const Vec3 at{-1.0f + 0.05f * static_cast<float>(i), 0.5f, 0.0f};
        scene.input().setFinger(0, TouchPhase::Moved, screenOf(at));
        scene.frame(kFrame);
        scrubbed = DishWashManager::kFullDirt - game->dirtLeft();
    }
    EXPECT_GT(scrubbed, 20);
    EXPECT_NEAR(sponge().y, ObjectDragHandler3D::kScrubHeight, 1e-4f);
    EXPECT_NEAR(sponge().x, 1.0f, 0.05f);
    const int percent = static_cast<int>(std::floor((DishWashManager::kFullDirt - game->dirtLeft()) / 3.8f));
    EXPECT_EQ(label(), std::to_string(percent) + "%");

    // Off the dish the sponge stays where it is.
    const Vec3 before = sponge();
    scene.input().setFinger(0, TouchPhase::Moved, screenOf({3.5f, 0.0f, -2.5f}));
    scene.frame(kFrame);
    EXPECT_EQ(sponge(), before);
}

TEST_F(DishTest, ACleanDishIsRinsedThenTheNextDishComesDirty) {
    run(2.5f);
    removeAllDirt();
    scene.frame(kFrame);
    EXPECT_EQ(label(), "100%");
    EXPECT_TRUE(game->img->activeSelf());
    EXPECT_FALSE(game->Iswashing);
    EXPECT_TRUE(game->OpenTap->activeSelf());
    EXPECT_FALSE(game->CloseTap->activeSelf());
    EXPECT_TRUE(game->Waterpipe->activeSelf());
    EXPECT_EQ(sponge(), game->Spongrefpos->position());

    run(3.1f);  // the water's animation ends the rinse
    EXPECT_FALSE(game->Waterpipe->activeSelf());
    EXPECT_FALSE(game->OpenTap->activeSelf());
    EXPECT_TRUE(game->CloseTap->activeSelf());
    EXPECT_TRUE(game->DishWashedPts->activeSelf());

    run(4.0f);  // 7 s after the clean dish: the next one
    EXPECT_EQ(game->palatenum, 1);
    EXPECT_EQ(events("gdishwash_btn_dish2"), 1);
    EXPECT_EQ(events("clicked_restart_dishwash"), 1);
    EXPECT_TRUE(game->selected[1]->activeSelf());
    EXPECT_FALSE(game->selected[0]->activeSelf());
    EXPECT_EQ(game->dirtLeft(), DishWashManager::kFullDirt);
    run(1.5f);
    EXPECT_FALSE(game->img->activeSelf());
    EXPECT_EQ(game->plate->sharedMaterial, game->PlateMaterials[1]);
    EXPECT_EQ(game->plateDesign->sharedMaterial, game->DesignMaterials[1]);
    EXPECT_EQ(game->dirtLeft(), DishWashManager::kFullDirt);
}

TEST_F(DishTest, DishButtonsBringTheirDishInAndTheLastDishIsFollowedByTheFirst) {
    run(2.5f);
    // Half scrubbed, then another dish: it comes with its full dirt, no more.
    game->myParticleSys1->clear();
    game->palatesbutton(7);
    EXPECT_EQ(events("gdishwash_btn_dish8"), 1);
    EXPECT_TRUE(game->selected[7]->activeSelf());
    run(2.4f);  // the dish animation lays out dish 7 while it is out of sight
    EXPECT_EQ(game->plate->sharedMaterial, game->PlateMaterials[0]);  // dishes 5 to 9 share the first body
    EXPECT_EQ(game->plateDesign->sharedMaterial, game->DesignMaterials[7]);
    EXPECT_EQ(game->dirtLeft(), DishWashManager::kFullDirt);
    EXPECT_EQ(label(), "0%");

    game->palatenum = 9;
    game->RestartFunctionality();
    EXPECT_EQ(game->palatenum, 0);
    EXPECT_EQ(events("gdishwash_btn_dish1"), 1);
    game->palatesbutton(10);  // no such dish
    EXPECT_EQ(game->palatenum, 0);
}

}  // namespace
}  // namespace tb
