// The shredder: up-and-right swipes push an object along the belt and then,
// slowly, into the machine while the clipping plane stays at the mouth; short
// or wrong-way swipes move nothing; a finished object is followed at once by
// the next of five, the sixth being the first again.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "games/toys/shredder/clipping_plane.h"
#include "games/toys/shredder/move_object.h"
#include "games/toys/shredder/shredder_manager.h"
#include "games/toys/shredder/template.h"
#include "tests/support/game_scene.h"
#include "tests/support/scene_driver.h"
#include "tests/support/test_host.h"

namespace tb::test {
namespace {

class ShredderTest : public ::testing::Test {
protected:
    ShredderTest() {
        ShredderManager::generation_Number = 0;
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        scene.spawn(shredderTemplate("Game 25 Shredder"));
        step(scene);
        manager = ShredderManager::instance.get();
    }
    SceneObject& thing() const { return *manager->instantiatedobject.get(); }
    float x() const { return thing().transform().position().x; }
    void swipe(Vec2 from, Vec2 to) {
        driver.ok({{"cmd", "swipe"}, {"from", {from.x, from.y}}, {"to", {to.x, to.y}}, {"seconds", 0.3}});
    }
    void swipeUpRight() { swipe({420, 500}, {470, 1400}); }

    Scene scene;
    TestHost host{scene};
    SceneDriver driver{scene};
    ShredderManager* manager = nullptr;
};

TEST_F(ShredderTest, SwipesPushAnObjectIntoTheMachineAndTheNextOneFollows) {
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(thing().name(), "plank(Clone)");
    const float start = x();
    swipeUpRight();
    EXPECT_LT(x(), start - 0.2f);  // on the belt it goes fast
    for (int i = 0; i < 4 && !manager->triggerstart; ++i) swipeUpRight();
    ASSERT_TRUE(manager->triggerstart);
    SceneObject& plane = thing().child(0);
    const float mouth = plane.transform().position().x;
    const float before = x();
    swipeUpRight();
    EXPECT_LT(x(), before);
    EXPECT_GT(x(), before - 0.1f);  // inside it goes slowly
    EXPECT_NEAR(plane.transform().position().x, mouth, 1e-4f);  // the plane stays at the mouth
    const Material& paint = thing().find("Look")->get<MeshRenderer>()->drawnMaterial();
    EXPECT_TRUE(paint.clipping);
    EXPECT_NEAR(paint.clipPlane.x, -1.0f, 1e-4f);  // what lies past the mouth is cut away
    EXPECT_GT(manager->shreddershade->color.a, 0.0f);

    for (int i = 0; i < 20 && manager->shreddedCount == 0; ++i) swipeUpRight();
    EXPECT_EQ(manager->shreddedCount, 1);
    EXPECT_EQ(ShredderManager::generation_Number, 1);
    EXPECT_EQ(thing().name(), "can(Clone)");
    EXPECT_FALSE(manager->triggerstart);
    EXPECT_TRUE(manager->gamestart);
}

TEST_F(ShredderTest, ShortOrWrongWaySwipesMoveNothing) {
    const float start = x();
    swipe({500, 500}, {520, 530});   // under 50 pixels
    swipe({500, 1400}, {560, 600});  // down
    swipe({600, 600}, {300, 1400});  // up but to the left
    EXPECT_FLOAT_EQ(x(), start);
}

TEST_F(ShredderTest, TheSixthObjectIsTheFirstAgain) {
    const char* order[] = {"can(Clone)", "book(Clone)", "apple(Clone)", "bottle(Clone)", "plank(Clone)"};
    for (const char* next : order) {
        step(scene);  // the object in play has set itself on the belt
        thing().transform().setPosition({-1.0f, 0.0f, 0.0f});  // all the way in
        step(scene);
        EXPECT_EQ(thing().name(), next);
    }
    EXPECT_EQ(manager->shreddedCount, 5);
    EXPECT_EQ(ShredderManager::generation_Number, 0);
}

}  // namespace
}  // namespace tb::test
