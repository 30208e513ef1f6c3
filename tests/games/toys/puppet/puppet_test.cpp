// The puppet through its real scene: gravity, knocking parts off, parts
// vanishing on the floor and the fresh puppet after the fifth.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "games/toys/puppet/puppet_manager.h"
#include "games/toys/puppet/template.h"
#include "tests/support/game_scene.h"
#include "tests/support/scene_driver.h"

namespace tb::test {
namespace {

const char* const kParts[] = {"Head", "Body", "Arm L", "Arm R", "Leg L", "Leg R"};

class PuppetTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        scene.spawn(puppetTemplate("Game 45 Puppet"));
        step(scene);
        manager = PuppetManager::instance.get();
        ASSERT_NE(manager, nullptr);
        run(scene, 1.0f);  // the puppet has come down on its strings
    }

    SceneObject* part(const std::string& name) const {
        SceneObject* puppet = manager->puppet.get();
        return puppet ? puppet->find(name) : nullptr;
    }
    void tapPart(const std::string& name) { tap(scene, screenOf(*part(name))); }

    Scene scene;
    PuppetManager* manager = nullptr;
};

TEST_F(PuppetTest, StrongGravityAndAFreshPuppetUnderItsParent) {
    EXPECT_EQ(scene.environment().gravity, (Vec3{0.0f, -50.0f, 0.0f}));
    ASSERT_NE(manager->puppet.get(), nullptr);
    EXPECT_EQ(manager->puppet->parent(), manager->puppetParent.get());
    EXPECT_EQ(manager->com_count, 0);
    EXPECT_EQ(manager->completecounter->text, "0");
    for (const char* name : kParts) EXPECT_TRUE(part(name)->compareTag("puppetpart")) << name;
}

// A knocked-off part keeps its collider, so it reaches the floor and
// vanishes there; taps pass through it on the way down.
TEST_F(PuppetTest, ATappedPartFallsOnceThroughLaterTapsAndVanishesOnTheFloor) {
    SceneObject* head = part("Head");
    const float hung = head->transform().position().y;
    tapPart("Head");
    EXPECT_EQ(manager->counter, 1);
    EXPECT_TRUE(head->get<Collider>()->enabled());
    EXPECT_EQ(head->layer(), layers::kIgnoreRaycast);
    tap(scene, screenOf(*head));
    EXPECT_EQ(manager->counter, 1);
    run(scene, 0.15f);
    ASSERT_NE(part("Head"), nullptr);
    EXPECT_LT(head->transform().position().y, hung);
    run(scene, 1.5f);
    EXPECT_EQ(part("Head"), nullptr);
    EXPECT_NE(part("Body"), nullptr);  // the others still hang
}

TEST_F(PuppetTest, TheFifthPartBringsAFreshPuppetTwoSecondsLaterAndTapsMeanwhileCountTowardsIt) {
    SceneObject* old = manager->puppet.get();
    for (const char* name : {"Head", "Arm L", "Arm R", "Leg L", "Leg R"}) tapPart(name);
    EXPECT_EQ(manager->counter, 0);
    run(scene, 0.5f);
    tapPart("Body");  // the last part of the old puppet
    EXPECT_EQ(manager->counter, 1);
    run(scene, 1.3f);
    EXPECT_EQ(manager->puppet.get(), old);
    run(scene, 0.3f);
    ASSERT_NE(manager->puppet.get(), nullptr);
    EXPECT_NE(manager->puppet.get(), old);
    EXPECT_EQ(manager->com_count, 1);
    EXPECT_EQ(manager->completecounter->text, "1");
    EXPECT_EQ(manager->counter, 1);
}

TEST(PuppetDriver, KnockingPartsThroughTheDriver) {
    Scene scene;
    scene.screen().width = 1080;
    scene.screen().height = 1920;
    scene.spawn(puppetTemplate("Game 45 Puppet"));
    SceneDriver driver(scene);
    driver.seconds(1.0);
    const std::string puppet = "Game 45 Puppet(Clone)/PuppetParent/Puppet(Clone)/";
    for (const char* name : {"Leg L", "Leg R"}) driver.tap(screenOf(*scene.findPath(puppet + name)));
    EXPECT_EQ(driver.get("PuppetManager", "counter"), 2);
    EXPECT_EQ(driver.get("PuppetManager", "aclip"), "puppet-knock");
    driver.seconds(2.0);
    EXPECT_EQ(scene.findPath(puppet + "Leg L"), nullptr);  // it fell and vanished
    EXPECT_NE(scene.findPath(puppet + "Body"), nullptr);
}

}  // namespace
}  // namespace tb::test
