// The picture spin in a scene of its own: showing and stepping through the
// pictures, selecting a ring, turning it with a finger, the freeze the hub
// sets as it leaves, and the celebration when every ring is upright.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/late_binding.h"
#include "engine/core/scene.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "games/puzzle/photospin/completephotospine.h"
#include "games/puzzle/photospin/photo_spin_manager.h"
#include "games/puzzle/photospin/sprite_rotator.h"
#include "games/puzzle/photospin/template.h"
#include "platform/analytics_log.h"
#include "tests/support/game_scene.h"

namespace tb {
namespace {

class PhotoSpinTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        scene.services().analytics = &analytics;
        scene.spawn(photoSpinTemplate("Game 28 Photo Spin"));
        test::step(scene);
        manager = PhotoSpinManager::instance.get();
        ASSERT_NE(manager, nullptr);
    }
    SceneObject& picture() const { return *manager->selectedSprite; }
    SceneObject& ring(int k) const { return picture().child(k); }
    float ringAngle(int k) const { return ring(k).transform().localEulerAngles().z; }
    // The point on ring k's band at `degrees` counter-clockwise from straight up.
    Vec2 onRing(int k, float degrees) const {
        const float radius = 4.0f * (1.0f - 0.25f * static_cast<float>(k)) - 0.5f;
        const float a = degrees * 3.14159265f / 180.0f;
        return test::screenOf(scene, ring(k).transform().position() + Vec3{-std::sin(a), std::cos(a), 0.0f} * radius);
    }
    void finger(TouchPhase phase, Vec2 at) { test::touch(scene, phase, at); }
    // A finger put down on ring k at `from` degrees, moved `by` degrees round in steps, and lifted.
    void turnWithFinger(int k, float from, float by) {
        finger(TouchPhase::Began, onRing(k, from));
        const int steps = static_cast<int>(std::ceil(std::fabs(by) / 10.0f));
        for (int i = 1; i <= steps; ++i) finger(TouchPhase::Moved, onRing(k, from + by * i / steps));
        finger(TouchPhase::Ended, onRing(k, from + by));
    }
    bool ringTurns(int k) const { return ring(k).get<SpriteRotator>()->enabled() && ring(k).get<Collider2D>()->enabled(); }
    std::vector<std::string> events() const { return analytics.events(); }

    Scene scene;
    RecordingAnalytics analytics;
    PhotoSpinManager* manager = nullptr;
};

TEST_F(PhotoSpinTest, StartsOnTheFirstPictureScrambledWithItsOuterRingSelected) {
    EXPECT_EQ(manager->picnumber, 0);
    EXPECT_TRUE(manager->allSprites[0]->activeSelf());
    for (int n = 1; n < 10; ++n) EXPECT_FALSE(manager->allSprites[static_cast<std::size_t>(n)]->activeSelf());
    EXPECT_TRUE(manager->picturesSelectors[0]->activeSelf());
    EXPECT_TRUE(manager->circleSelectors[0]->activeSelf());
    EXPECT_TRUE(ringTurns(0));
    for (int k = 1; k < 4; ++k) EXPECT_FALSE(ringTurns(k));
    EXPECT_EQ(events(), std::vector<std::string>{"picture1"});
    // The camera shows the board's width exactly.
    const Camera* camera = Camera::main(scene);
    EXPECT_NEAR(camera->orthographicSize * 2.0f * 1080.0f / 1920.0f, 2.0f * manager->sr->worldBounds().extents.x, 1e-3f);
}

TEST_F(PhotoSpinTest, TheNextButtonStepsThroughEveryPictureAndWrapsToTheFirst) {
    Completephotospine& next = *manager->completion;
    for (int press = 1; press <= 10; ++press) {
        next.next();
        EXPECT_EQ(manager->picnumber, press % 10) << press;
        EXPECT_TRUE(manager->allSprites[static_cast<std::size_t>(press % 10)]->activeSelf()) << press;
        EXPECT_EQ(events().back(), "picture" + std::to_string(press % 10 + 1)) << press;
    }
    manager->selectSprite(6);
    EXPECT_EQ(events().back(), "picture7");
    next.next();
    EXPECT_EQ(manager->picnumber, 7);
    manager->selectSprite(10);  // no such picture: nothing changes
    manager->selectSprite(-1);
    EXPECT_EQ(manager->picnumber, 7);
    EXPECT_EQ(events().back(), "picture8");
}

TEST_F(PhotoSpinTest, OnlyTheSelectedRingTurnsAndAFullCircleOfTheFingerTurnsItOnce) {
    manager->selectCircle(1);
    EXPECT_TRUE(ringTurns(1));
    EXPECT_FALSE(ringTurns(0));
    EXPECT_TRUE(manager->circleSelectors[1]->activeSelf());
    EXPECT_FALSE(manager->circleSelectors[0]->activeSelf());

    const float before[4] = {ringAngle(0), ringAngle(1), ringAngle(2), ringAngle(3)};
    turnWithFinger(0, 30.0f, 90.0f);  // on the outer ring: not selected
    turnWithFinger(2, 30.0f, 90.0f);  // on an inner ring: not selected
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(ringAngle(k), before[k]) << k;

    // Once round, crossing straight up twice, in both directions.
    SpriteRotator& rotator = *ring(1).get<SpriteRotator>();
    turnWithFinger(1, 300.0f, 360.0f);
    EXPECT_NEAR(rotator.accumulatedRotation, 360.0f, 0.05f);
    turnWithFinger(1, 20.0f, -400.0f);
    EXPECT_NEAR(rotator.accumulatedRotation, -40.0f, 0.05f);
    EXPECT_NEAR(std::remainder(ringAngle(1) - before[1] + 40.0f, 360.0f), 0.0f, 0.05f);
    EXPECT_FALSE(rotator.dragging);
}

TEST_F(PhotoSpinTest, ARingFrozenWhereverTheHubFindsOneStopsTheTurningRing) {
    // The hub sets the flag on the first rotator it finds, which need not be the one turning.
    manager->selectSprite(3);
    Component* found = liveInstance(scene, "SpriteRotator");
    ASSERT_NE(found, nullptr);
    ASSERT_NE(found, ring(0).get<SpriteRotator>());
    *reflectedField<bool>(*found, "check") = true;
    const float before = ringAngle(0);
    turnWithFinger(0, 30.0f, 90.0f);
    EXPECT_FLOAT_EQ(ringAngle(0), before);
}

TEST_F(PhotoSpinTest, EveryRingUprightCelebratesUntilTheNextPicture) {
    Completephotospine& done = *manager->completion;
    for (int k = 1; k < 4; ++k) ring(k).transform().setLocalEulerAngles({0, 0, k % 2 ? 3.0f : 356.0f});
    // The outer ring turned up by hand: a little past upright still counts.
    const float start = ringAngle(0);
    turnWithFinger(0, 10.0f, 360.0f - start + 4.0f);
    ASSERT_TRUE(manager->confetti->activeSelf());
    EXPECT_TRUE(done.complt);
    test::run(scene, 0.5f);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(std::remainder(ringAngle(k), 360.0f), 0.0f, 0.05f) << k;

    done.next();
    EXPECT_FALSE(manager->confetti->activeSelf());
    EXPECT_FALSE(done.complt);
    EXPECT_EQ(manager->picnumber, 1);
}

TEST_F(PhotoSpinTest, ARingLeftAskewDoesNotCelebrate) {
    for (int k = 1; k < 4; ++k) ring(k).transform().setLocalEulerAngles({0, 0, 0});
    ring(0).transform().setLocalEulerAngles({0, 0, 40});
    turnWithFinger(0, 10.0f, 20.0f);
    EXPECT_FALSE(manager->confetti->activeSelf());
    EXPECT_FALSE(manager->completion->complt);
}

}  // namespace
}  // namespace tb
