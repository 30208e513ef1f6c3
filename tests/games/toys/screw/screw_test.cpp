// The screw and nut toy through its real scene: sideways drags on the nut
// screw it up and down between its ends, the ratchet follows the finger,
// and grabs start only on the nut.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/math/quat.h"
#include "games/toys/screw/activatenut.h"
#include "games/toys/screw/screw_rotate.h"
#include "games/toys/screw/template.h"
#include "tests/support/game_scene.h"
#include "tests/support/scene_driver.h"

namespace tb::test {
namespace {

class ScrewTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        scene.spawn(screwAndNutTemplate("Game 31 Screw And Nut"));
        step(scene);
        nut = scene.findPath("Game 31 Screw And Nut(Clone)/Nut");
        ASSERT_NE(nut, nullptr);
        turning = nut->get<screwRotate>();
        picker = activatenut::instance.get();
        ASSERT_NE(picker, nullptr);
        ratchet = picker->mysource.get();
    }

    float height() const { return nut->transform().position().y; }
    float yaw() const { return nut->transform().eulerAngles().y; }
    Vec2 onNut() const { return screenOf(*nut); }
    // Finger 0 lands on the nut and moves `dx` pixels a frame for `frames` frames.
    void grabAndDrag(float dx, int frames) {
        Vec2 at = onNut();
        touch(scene, TouchPhase::Began, at);
        for (int i = 0; i < frames; ++i) {
            at.x += dx;
            touch(scene, TouchPhase::Moved, at);
        }
        finger = at;
    }

    Scene scene;
    SceneObject* nut = nullptr;
    screwRotate* turning = nullptr;
    activatenut* picker = nullptr;
    AudioSource* ratchet = nullptr;
    Vec2 finger;
};

TEST_F(ScrewTest, DraggingRightScrewsTheNutUpAndLeftScrewsItDownWithTheRatchet) {
    const float start = height();
    EXPECT_FALSE(turning->enabled());
    grabAndDrag(20.0f, 10);
    EXPECT_TRUE(picker->activate);
    EXPECT_TRUE(turning->enabled());
    // 200 pixels: 0.000875 units and 0.35 degrees a pixel, less the first
    // frame, which only takes the nut off its lowest point.
    EXPECT_NEAR(height(), start + 200.0f * 0.000875f, 1e-4f);
    EXPECT_NEAR(yaw(), 180.0f * 0.35f, 0.05f);
    ASSERT_TRUE(ratchet->isPlaying());
    EXPECT_NEAR(ratchet->volume(), 0.2f, 1e-4f);  // 20 pixels a frame / 100

    for (int i = 0; i < 5; ++i) {
        finger.x -= 20.0f;
        touch(scene, TouchPhase::Moved, finger);
    }
    EXPECT_NEAR(height(), start + 100.0f * 0.000875f, 1e-4f);

    // Lifting ends the turn; the ratchet stops a quarter of a second later.
    touch(scene, TouchPhase::Ended, finger);
    EXPECT_FALSE(picker->activate);
    EXPECT_FALSE(turning->enabled());
    run(scene, 0.2f);
    EXPECT_TRUE(ratchet->isPlaying());
    run(scene, 0.1f);
    EXPECT_FALSE(ratchet->isPlaying());
}

TEST_F(ScrewTest, AtTheTopARightDragNeitherTurnsNorRaisesAndSilencesTheRatchet) {
    nut->transform().setPosition({0.0f, turning->endpoint, 0.0f});
    grabAndDrag(-10.0f, 2);  // lowers it a little: it turns again
    ASSERT_LT(height(), turning->endpoint);
    nut->transform().setPosition({0.0f, turning->endpoint, 0.0f});
    const float turned = yaw();
    for (int i = 0; i < 3; ++i) {
        finger.x += 30.0f;
        touch(scene, TouchPhase::Moved, finger);
    }
    step(scene);  // the finger rests: the nut is put back on its highest point
    EXPECT_FLOAT_EQ(height(), turning->endpoint);
    EXPECT_NEAR(yaw(), turned, 1e-3f);
    EXPECT_FALSE(ratchet->isPlaying());
    finger.x -= 30.0f;
    touch(scene, TouchPhase::Moved, finger);
    EXPECT_NEAR(height(), turning->endpoint - 30.0f * 0.000875f, 1e-4f);
}

TEST_F(ScrewTest, TouchesOffTheNutAndSecondFingersDoNotTurnIt) {
    const float start = height();
    Vec2 off{100.0f, 1700.0f};
    touch(scene, TouchPhase::Began, off);
    off.x += 200.0f;
    touch(scene, TouchPhase::Moved, off);
    EXPECT_FALSE(picker->activate);
    EXPECT_FALSE(turning->enabled());
    EXPECT_FLOAT_EQ(height(), start);
    touch(scene, TouchPhase::Ended, off);

    grabAndDrag(20.0f, 2);
    const float grabbed = height();
    scene.input().setFinger(1, TouchPhase::Began, {900.0f, 300.0f});
    scene.input().setFinger(0, TouchPhase::Moved, finger + Vec2{40.0f, 0.0f});
    step(scene);
    EXPECT_FLOAT_EQ(height(), grabbed);
    scene.input().setFinger(1, TouchPhase::Ended, {900.0f, 300.0f});
    step(scene);
    touch(scene, TouchPhase::Moved, finger + Vec2{80.0f, 0.0f});
    EXPECT_NEAR(height(), grabbed + 40.0f * 0.000875f, 1e-4f);
}

// Two fingers lifted in one frame leave the grab open (the turn only reads
// a lone finger); the next grab must still take hold rather than cancel it.
TEST_F(ScrewTest, AGrabAfterATwoFingerReleaseStillTurnsTheNut) {
    grabAndDrag(20.0f, 2);
    scene.input().setFinger(1, TouchPhase::Began, {900.0f, 300.0f});
    step(scene);
    scene.input().setFinger(0, TouchPhase::Ended, finger);
    scene.input().setFinger(1, TouchPhase::Ended, {900.0f, 300.0f});
    step(scene);
    step(scene);
    ASSERT_TRUE(picker->activate);  // left open by the release the turn never saw

    const float before = height();
    grabAndDrag(20.0f, 3);
    EXPECT_TRUE(picker->activate);
    EXPECT_GT(height(), before + 0.04f);
}

TEST(ScrewDriver, ATurnThroughTheDriver) {
    Scene scene;
    scene.screen().width = 1080;
    scene.screen().height = 1920;
    scene.spawn(screwAndNutTemplate("Game 31 Screw And Nut"));
    SceneDriver driver(scene);
    driver.step();
    const Json find = {{"cmd", "find"}, {"path", "Game 31 Screw And Nut(Clone)/Nut"}};
    const Vec2 at = screenOf(*scene.findPath("Game 31 Screw And Nut(Clone)/Nut"));
    driver.touch(0, "began", at);
    driver.step();
    EXPECT_EQ(driver.get("activatenut", "activate"), true);
    for (int i = 1; i <= 10; ++i) {
        driver.touch(0, "moved", at + Vec2{30.0f * static_cast<float>(i), 0.0f});
        driver.step();
    }
    driver.touch(0, "ended", at + Vec2{300.0f, 0.0f});
    driver.step();
    const float low = driver.get("screwRotate", "startpoint").get<float>();
    const Json after = driver.ok(find)["object"];
    EXPECT_GT(after["position"][1].get<float>(), low + 0.2f);
    EXPECT_EQ(driver.get("activatenut", "activate"), false);
}

}  // namespace
}  // namespace tb::test
