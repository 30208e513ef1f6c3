// The fidget spinner: drags and flicks about the centre, braking flicks,
// the spin cap, the whirr, presses on the interface, the in-game volume
// switch and the multi-touch switch through the hub.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics2d/rigidbody2d.h"
#include "games/toys/spinner/rotate_spinner.h"
#include "games/toys/spinner/template.h"
#include "tests/support/game_app.h"
#include "tests/support/game_scene.h"
#include "tests/support/temp_folder.h"

namespace tb {
namespace {

class SpinnerTest : public ::testing::Test, public test::GameScene {
protected:
    void SetUp() override {
        spawn(fidgetSpinnerTemplate("Game 4 Fidget Spinner"));
        spinner = scene.findFirst<RotateSpinner>();
        ASSERT_NE(spinner, nullptr);
        body = spinner->spinnerBody.get();
    }
    // A stroke from one point of the spinner's plane to another,
    // counter-clockwise about the centre when it goes from the right to the top.
    void stroke(Vec2 from, Vec2 to, float duration) {
        swipe(screenOf({from.x, from.y, 0.0f}), screenOf({to.x, to.y, 0.0f}), duration);
    }
    void spinAt(float degreesPerSecond) {
        body->setAngularVelocity(degreesPerSecond);
        spinner->previousRotationDirection = degreesPerSecond > 0.0f ? 1 : -1;
    }
    bool whirring() const { return spinner->audio->activeSelf(); }

    RotateSpinner* spinner = nullptr;
    Rigidbody2D* body = nullptr;
};

TEST_F(SpinnerTest, AFlickSpinsItInTheFlicksSenseAndItWhirrs) {
    EXPECT_FALSE(scene.input().multiTouchEnabled());
    stroke({2.0f, 0.0f}, {0.0f, 2.0f}, 0.15f);  // counter-clockwise
    EXPECT_EQ(spinner->rotationDirection, 1);
    EXPECT_EQ(spinner->previousRotationDirection, 1);
    send({{"cmd", "step"}, {"frames", 3}});
    EXPECT_GT(body->angularVelocity(), 100.0f);
    EXPECT_GT(spinner->totalPower, 0.0f);
    EXPECT_TRUE(whirring());
    const float fastPitch = spinner->audio->get<AudioSource>()->pitch;

    stroke({0.0f, 2.0f}, {2.0f, 0.0f}, 0.15f);  // clockwise, against the spin
    EXPECT_EQ(spinner->rotationDirection, -1);
    // Left alone, the drag slows it to a stop, the whirr falls and stops.
    bool lower = false;
    for (int i = 0; i < 60 * 40 && whirring(); ++i) {
        send({{"cmd", "step"}});
        lower = lower || spinner->audio->get<AudioSource>()->pitch < fastPitch - 0.05f;
    }
    EXPECT_FALSE(whirring());
    EXPECT_TRUE(lower);
    EXPECT_EQ(spinner->previousRotationDirection, 0);
}

// The same flick with the spin and against it: against, it gives a
// 4.5th of the power.
TEST_F(SpinnerTest, AFlickAgainstTheSpinBrakesGently) {
    spinAt(-900.0f);
    stroke({2.0f, 0.0f}, {0.0f, 2.0f}, 0.15f);
    const float against = spinner->rotationPower;
    send({{"cmd", "step"}, {"seconds", 0.5}});
    spinAt(900.0f);
    stroke({2.0f, 0.0f}, {0.0f, 2.0f}, 0.15f);
    const float with = spinner->rotationPower;
    EXPECT_NEAR(with / against, 4.5f, 0.01f);
}

TEST_F(SpinnerTest, ASlowPressGivesNoFlickAndTheSpinStaysUnderTheCap) {
    stroke({2.0f, 0.0f}, {0.0f, 2.0f}, 0.6f);
    EXPECT_EQ(spinner->previousRotationDirection, 0);  // no flick recorded
    EXPECT_FALSE(spinner->swing);

    for (int i = 0; i < 6; ++i) stroke({2.0f, 0.0f}, {-2.0f, 0.3f}, 0.05f);
    send({{"cmd", "step"}, {"frames", 2}});
    EXPECT_LE(std::fabs(body->angularVelocity()), spinner->velocityLimit + 1e-3f);
    EXPECT_LE(std::fabs(spinner->totalPower), spinner->velocityLimit);
    body->setAngularVelocity(12000.0f);
    send({{"cmd", "step"}, {"frames", 2}});
    EXPECT_LE(body->angularVelocity(), spinner->velocityLimit + 1e-3f);
}

TEST_F(SpinnerTest, APressOnTheVolumeButtonTurnsNothingAndMutesTheGame) {
    const float before = spinner->startTime;
    send({{"cmd", "tap"}, {"x", 970}, {"y", 1810}});  // the volume button at the top right
    send({{"cmd", "step"}, {"frames", 2}});
    EXPECT_EQ(spinner->startTime, before);
    EXPECT_FLOAT_EQ(scene.environment().volume, 0.0f);
    EXPECT_TRUE(
        send({{"cmd", "find"}, {"path", "Game 4 Fidget Spinner(Clone)/Canvas/VolumeButton/Muted"}})["object"]["active"]
            .get<bool>());
    send({{"cmd", "click"}, {"path", "Game 4 Fidget Spinner(Clone)/Canvas/VolumeButton"}});
    send({{"cmd", "step"}});
    EXPECT_FLOAT_EQ(scene.environment().volume, 1.0f);
}

// Through the hub: the spinner switches multi-touch off, the hub hides its
// own sound switch for it and turns multi-touch back on when it is left.
TEST(SpinnerInTheHub, MultiTouchIsOffWhileItRunsAndBackOnAfter) {
    test::TempFolder temp;
    test::HubApp app(temp.path());
    app.step();
    app.call("LauchGame", {4});
    app.step(5);
    ASSERT_EQ(app.currentGame(), "Game 4 Fidget Spinner(Clone)");
    EXPECT_EQ(app.world()["multiTouch"], false);
    EXPECT_FALSE(app.active("Canvas/ControlPanel/SoundButton"));
    EXPECT_TRUE(app.active("Game 4 Fidget Spinner(Clone)/Canvas/VolumeButton"));
    app.call("BackFunction");
    app.step(2);
    EXPECT_EQ(app.world()["multiTouch"], true);
}

}  // namespace
}  // namespace tb
