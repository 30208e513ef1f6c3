// The spring pipe through its real scene: a grab on the pipe, the stretch
// easing towards twice the pixels pulled, its limits, the creak and the
// collider that follows the pipe's length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "games/toys/springpipe/spring_pipe_manager.h"
#include "games/toys/springpipe/template.h"
#include "tests/support/game_scene.h"
#include "tests/support/scene_driver.h"

namespace tb::test {
namespace {

class SpringPipeTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        scene.spawn(springPipeTemplate("Game 42 Spring Pipe"));
        step(scene);
        pipe = scene.findPath("Game 42 Spring Pipe(Clone)/Pipe");
        ASSERT_NE(pipe, nullptr);
        manager = pipe->get<springPipeManager>();
        grabAt = screenOf(scene, pipe->transform().position() + Vec3{0.0f, -0.8f, 0.0f});
    }

    // The stretch the rule gives after one moved frame from `w`, `deltaY` pixels from the grab.
    static float next(float w, float deltaY) {
        return std::clamp(w + (2.0f * -deltaY - w) * (kFrame * 0.01f), 0.0f, 100.0f);
    }

    // Finger 0 moved to `dy` pixels above the grab point; it sways a pixel
    // sideways each frame, so a finger holding its height still moves.
    void moveTo(float dy) {
        sway_ = -sway_;
        last = grabAt + Vec2{sway_, dy};
        touch(scene, TouchPhase::Moved, last);
    }

    Scene scene;
    SceneObject* pipe = nullptr;
    springPipeManager* manager = nullptr;
    Vec2 grabAt;
    Vec2 last;  // where moveTo left the finger

private:
    float sway_ = 1.0f;
};

TEST_F(SpringPipeTest, PullingDownStretchesSlowlyTowardsTwiceThePixelsAndHoldsWhenTheFingerStops) {
    touch(scene, TouchPhase::Began, grabAt);
    ASSERT_TRUE(manager->isSwiping);
    float expected = 0.0f;
    for (int i = 1; i <= 120; ++i) {
        const float down = std::min(10.0f * static_cast<float>(i), 800.0f);
        expected = next(expected, -down);
        moveTo(-down);
    }
    EXPECT_NEAR(manager->stretch(), expected, 0.01f);
    EXPECT_GT(manager->stretch(), 5.0f);
    EXPECT_NEAR(manager->deltaY, -800.0f, 1e-3f);
    EXPECT_NEAR(manager->gameAudio->volume(), 1.0f, 1e-4f);  // |-800 / 300|, at most 1

    // The collider reaches as far down as the stretched pipe.
    const BoxCollider* box = manager->pipeCollider.get();
    const float length = manager->relaxedLength +
                         (manager->stretchedLength - manager->relaxedLength) * manager->stretch() / 100.0f;
    EXPECT_NEAR(box->size.y, length, 1e-4f);

    const float held = manager->stretch();
    touch(scene, TouchPhase::Stationary, last);
    touch(scene, TouchPhase::Ended, last);
    run(scene, 0.5f);
    EXPECT_FLOAT_EQ(manager->stretch(), held);
    EXPECT_FALSE(manager->isSwiping);
}

TEST_F(SpringPipeTest, DraggingAboveTheGrabRelaxesTowardsZeroAndNeverBelow) {
    manager->pipeRenderer->setBlendShapeWeight(0, 0.5f);
    touch(scene, TouchPhase::Began, grabAt);
    EXPECT_EQ(manager->previousvalue, 0);
    float expected = 0.5f;
    for (int i = 1; i <= 30; ++i) {
        expected = next(expected, 600.0f);
        moveTo(600.0f);
    }
    EXPECT_FLOAT_EQ(expected, 0.0f);
    EXPECT_FLOAT_EQ(manager->stretch(), 0.0f);
}

TEST_F(SpringPipeTest, AGrabOffThePipeDoesNothingUntilATouchBeginsOnIt) {
    const Vec2 beside{100.0f, grabAt.y};
    touch(scene, TouchPhase::Began, beside);
    for (int i = 1; i <= 20; ++i) touch(scene, TouchPhase::Moved, beside - Vec2{0.0f, 20.0f * static_cast<float>(i)});
    EXPECT_FALSE(manager->isSwiping);
    EXPECT_FLOAT_EQ(manager->stretch(), 0.0f);
    touch(scene, TouchPhase::Ended, beside);

    touch(scene, TouchPhase::Began, grabAt);
    moveTo(-300.0f);
    EXPECT_TRUE(manager->isSwiping);
    EXPECT_GT(manager->stretch(), 0.0f);
}

TEST_F(SpringPipeTest, TheCreakSoundsOnAWholeStepChangeAndNeverOverlapsItself) {
    AudioSource* audio = manager->gameAudio.get();
    manager->pipeRenderer->setBlendShapeWeight(0, 9.99f);
    touch(scene, TouchPhase::Began, grabAt);
    moveTo(-900.0f);  // 9.99 -> past 10
    EXPECT_FALSE(audio->isPlaying());                                // the step shows on the next move
    moveTo(-900.0f);
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_EQ(manager->previousvalue, 10);
    // The next whole step comes while the creak still plays: the step is
    // taken, the creak is not started again.
    manager->pipeRenderer->setBlendShapeWeight(0, 11.5f);
    moveTo(-900.0f);
    EXPECT_EQ(manager->previousvalue, 11);
    EXPECT_TRUE(audio->isPlaying());
}

TEST(SpringPipeDriver, APullThroughTheDriver) {
    Scene scene;
    scene.screen().width = 1080;
    scene.screen().height = 1920;
    scene.spawn(springPipeTemplate("Game 42 Spring Pipe"));
    SceneDriver driver(scene);
    driver.step();
    const Vec2 at = screenOf(scene, scene.findPath("Game 42 Spring Pipe(Clone)/Pipe")->transform().position() +
                                        Vec3{0.0f, -0.8f, 0.0f});
    driver.touch(0, "began", at);
    driver.step();
    EXPECT_EQ(driver.get("springPipeManager", "isSwiping"), true);
    for (int i = 0; i < 120; ++i) {
        driver.touch(0, "moved", at - Vec2{static_cast<float>(i % 2), 600.0f});
        driver.step();
    }
    EXPECT_GT(driver.get("springPipeManager", "stretch").get<float>(), 2.0f);
    EXPECT_EQ(driver.get("springPipeManager", "soundplay"), "springpipe-creak");
}

}  // namespace
}  // namespace tb::test
