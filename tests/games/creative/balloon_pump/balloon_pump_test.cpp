// Balloon pumping: up strokes inflate, down strokes and the leak let air
// out, the handle stays in its travel, the burst and the next balloon, and
// a touch that starts on the interface.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_build.h"
#include "games/creative/balloon_pump/baloon_pumping_control.h"
#include "games/creative/balloon_pump/template.h"
#include "tests/support/game_scene.h"

namespace tb {
namespace {

using test::kFrame;

// Each test spawns the balloon pumping template, lets one frame run and takes the pump control
// from the copy's children. A stroke is a finger dragged vertically, one frame per move, and its
// effect is read from the handle's height and the balloon's x scale. The balloon handle is empty
// between a burst and the next balloon, so code that uses it directly must know which phase the
// game is in.
class BalloonPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        copy = &scene.spawn(balloonPumpingTemplate("Game 50 Balloon Pumping"));
        scene.frame(kFrame);
        pump = copy->getInChildren<BaloonPumpingControl>();
        ASSERT_NE(pump, nullptr);
    }
    void run(float seconds) { test::run(scene, seconds); }
    float handleY() const { return pump->transform().position().y; }
    // An empty handle gives -1, which lies below the sizes the tests expect, so a missing balloon
    // fails a comparison without a null access.
    float balloonScale() const { return pump->baloon ? pump->baloon->transform().localScale().x : -1.0f; }
    // A stroke of `frames` moves of `step` pixels each, from `from`.
    void stroke(float step, int frames, Vec2 from = {700, 960}) {
        scene.input().setFinger(0, TouchPhase::Began, from);
        scene.frame(kFrame);
        for (int i = 1; i <= frames; ++i) {
            // Positions are worked out from the start and not added up, so 25 moves of 20 pixels
            // end exactly 500 pixels away.
            scene.input().setFinger(0, TouchPhase::Moved, from + Vec2{0, step * static_cast<float>(i)});
            scene.frame(kFrame);
        }
        scene.input().setFinger(0, TouchPhase::Ended, from + Vec2{0, step * static_cast<float>(frames)});
        scene.frame(kFrame);
    }

    Scene scene;
    SceneObject* copy = nullptr;
    BaloonPumpingControl* pump = nullptr;
};

TEST_F(BalloonPumpTest, UpStrokesInflateDownStrokesLetAirOutAndTheHandleStaysInItsTravel) {
    EXPECT_FLOAT_EQ(balloonScale(), BaloonPumpingControl::kRestScale);
    EXPECT_TRUE(pump->tutorial->activeSelf());
    stroke(20.0f, 25);
    const float pumped = balloonScale();
    EXPECT_GT(pumped, 0.25f);
    // The handle starts at its lowest point and follows the finger's 500 pixels times speed. The
    // stroke is short enough not to reach the upper stop, which would break this sum.
    EXPECT_NEAR(handleY(), BaloonPumpingControl::kLowest + 25 * 20.0f * pump->speed, 1e-3f);
    EXPECT_TRUE(pump->inflate->object().activeSelf());

    stroke(-20.0f, 25);
    EXPECT_LT(balloonScale(), pumped);
    EXPECT_TRUE(pump->deflate->object().activeSelf());
    EXPECT_FALSE(pump->inflate->object().activeSelf());

    // These strokes overshoot on purpose: 30 moves of 60 pixels make 1800 down and 30 of 80 make
    // 2400 up, so the handle must rest exactly on each limit.
    stroke(-60.0f, 30);
    EXPECT_FLOAT_EQ(handleY(), BaloonPumpingControl::kLowest);
    stroke(80.0f, 30);
    EXPECT_FLOAT_EQ(handleY(), BaloonPumpingControl::kHighest);
}

TEST_F(BalloonPumpTest, TheBalloonLeaksTowardsItsRestingSizeOnItsOwn) {
    stroke(20.0f, 30);
    const float pumped = balloonScale();
    // After two seconds the balloon must be between its two sizes, which tells a gradual leak from
    // a jump back to rest.
    run(2.0f);
    EXPECT_LT(balloonScale(), pumped);
    EXPECT_GT(balloonScale(), BaloonPumpingControl::kRestScale);
    run(30.0f);
    EXPECT_NEAR(balloonScale(), BaloonPumpingControl::kRestScale, 0.01f);
}

TEST_F(BalloonPumpTest, AtHalfSizeTheBalloonBurstsAndANewOneIsTiedOnHalfASecondLater) {
    // The size is set by hand to reach the bursting point without pumping, and the next frame has
    // to notice it.
    pump->baloon->transform().setLocalScale({0.5f, 0.5f, 0.5f});
    scene.frame(kFrame);
    EXPECT_TRUE(pump->burst);
    EXPECT_EQ(pump->baloon.get(), nullptr);
    EXPECT_TRUE(pump->popup->object().activeSelf());
    EXPECT_FALSE(pump->tutorial->activeSelf());
    EXPECT_NE(pump->main->find("Balloon Burst(Clone)"), nullptr);
    // The wait runs slightly past the half second so that frame rounding cannot leave the new
    // balloon one frame short.
    run(0.55f);
    ASSERT_NE(pump->baloon.get(), nullptr);
    EXPECT_FALSE(pump->burst);
    EXPECT_FLOAT_EQ(balloonScale(), BaloonPumpingControl::kRestScale);
    EXPECT_EQ(pump->baloonmaterail->color, pump->burstColor) << "the new balloon wears the burst's colour";
    EXPECT_FALSE(pump->tutorial->activeSelf()) << "the hint shows until the first burst only";
    run(1.6f);
    EXPECT_EQ(pump->main->find("Balloon Burst(Clone)"), nullptr) << "the burst clears itself away";
}

TEST_F(BalloonPumpTest, ATouchThatStartsOnTheInterfaceDoesNotMoveTheHandle) {
    SceneObject& overlay = scene.createObject("Overlay");
    overlay.add<Canvas>().sortingOrder = 50;
    SceneObject& button = overlay.addChild("Button");
    ui::place(button, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 150.0f}, {0.0f, 300.0f});
    button.add<Image>();
    scene.frame(kFrame);
    // The touch begins at y 100 on the button and its 30 moves carry it up to y 700. What counts
    // is where it began, so the handle stays put for the whole stroke.
    stroke(20.0f, 30, {540, 100});
    EXPECT_FLOAT_EQ(handleY(), BaloonPumpingControl::kLowest);
    EXPECT_FLOAT_EQ(balloonScale(), BaloonPumpingControl::kRestScale);
}

}  // namespace
}  // namespace tb
