// The utensil shredder: a utensil dragged over the mouth and let go is
// replaced on its spot at once, shredded, and counted 8 s later; one let go
// elsewhere glides back, even while another utensil lies in the mouth; a
// press on the table starts no drag.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "games/toys/utensils/shredding_game_maanger.h"
#include "games/toys/utensils/template.h"
#include "tests/support/game_scene.h"
#include "tests/support/scene_driver.h"
#include "tests/support/test_host.h"

namespace tb::test {
namespace {

class UtensilShredderTest : public ::testing::Test {
protected:
    UtensilShredderTest() {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        copy = &scene.spawn(utensilShredderTemplate("Game 26 Utensil Shredder"));
        step(scene, 30);
        game = ShreddingGameMaanger::instance.get();
    }
    Vec2 mouth() const { return screenOf(*copy->find("Machine/Mouth")); }
    // Presses `utensil`, carries it to `to` over some frames and lets go there.
    void drag(const SceneObject& utensil, Vec2 to) {
        const Vec2 from = screenOf(utensil);
        driver.touch(0, "began", from);
        driver.step();
        for (int i = 1; i <= 12; ++i) {
            driver.touch(0, "moved", from + (to - from) * (static_cast<float>(i) / 12.0f));
            driver.step();
        }
        driver.touch(0, "ended", to);
        driver.step();
    }

    Scene scene;
    TestHost host{scene};
    SceneDriver driver{scene};
    SceneObject* copy = nullptr;
    ShreddingGameMaanger* game = nullptr;
};

TEST_F(UtensilShredderTest, AUtensilLetGoOverTheMouthIsReplacedShreddedAndCounted) {
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->walls->activeSelf());
    SceneObject* utensil = game->first.get();
    ASSERT_NE(utensil, nullptr);
    drag(*utensil, mouth());
    ASSERT_NE(game->first.get(), nullptr);
    EXPECT_NE(game->first.get(), utensil);  // a new one on the spot at once
    EXPECT_EQ(game->selectedShape.get(), nullptr);
    driver.seconds(1.0);
    EXPECT_FALSE(utensil->get<MeshRenderer>()->enabled());
    EXPECT_TRUE(utensil->child(0).activeSelf());
    EXPECT_TRUE(game->walls->activeSelf());
    EXPECT_EQ(game->com_count, 0);
    driver.seconds(7.5);
    EXPECT_EQ(game->com_count, 1);
    EXPECT_EQ(driver.get("", "text", "Game 26 Utensil Shredder(Clone)/Canvas/Count Panel/completecounter"), "1");
}

TEST_F(UtensilShredderTest, OnlyTheUtensilLetGoInTheMouthCounts) {
    // Another utensil lying in the mouth's volume keeps `done` set.
    SceneObject& stuck = *game->third.get();
    stuck.get<Rigidbody>()->isKinematic = true;
    stuck.transform().setPosition(copy->find("Machine/Mouth")->transform().position());
    driver.step(3);
    ASSERT_TRUE(game->done);

    SceneObject* utensil = game->first.get();
    const Vec3 spot = utensil->transform().position();
    drag(*utensil, screenOf(scene, {-1.2f, 1.45f, 0.6f}));
    EXPECT_EQ(game->first.get(), utensil);  // not replaced: it glides back
    EXPECT_TRUE(game->present);
    driver.touch(0, "began", screenOf(*game->second));  // ignored while it glides
    driver.step();
    EXPECT_EQ(game->toDrag.get(), nullptr);
    driver.touch(0, "ended", screenOf(*game->second));
    driver.seconds(1.2);
    EXPECT_FALSE(game->present);
    EXPECT_NEAR(utensil->transform().position().x, spot.x, 0.02f);
    EXPECT_NEAR(utensil->transform().position().z, spot.z, 0.02f);
}

TEST_F(UtensilShredderTest, APressOnTheTableStartsNoDrag) {
    driver.touch(0, "began", screenOf(scene, {2.5f, 0.0f, 0.5f}));
    driver.step();
    EXPECT_EQ(game->toDrag.get(), nullptr);
    EXPECT_EQ(game->selectedShape.get(), nullptr);
}

}  // namespace
}  // namespace tb::test
