// The pencil sharpener: which turns sharpen (direction, size of the step,
// the rightward swipe first), the shavings and their clearing away, a new
// press measured from where it starts, a finished pencil out and a new one
// in, and a scrape that never cuts off the one playing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "games/creative/pencil_sharpener/pencil.h"
#include "games/creative/pencil_sharpener/template.h"
#include "tests/support/game_scene.h"

namespace tb {
namespace {

using test::kFrame;
// Turns a pencil in its scene and checks when the turning sharpens it. The swipe goes through the
// scene's input and needs frames, while press and turn call the Pencil component directly and take
// effect at once. Sharpening adds the degrees turned to currentEndorsement, which sets the length,
// and on reaching maxG the pencil slides out and a new one comes in. The order matters: a
// rightward swipe first, then a press to set the starting angle, then the turn.
constexpr float kRadius = 2.0f;

class PencilSharpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        copy = &scene.spawn(pencilSharpenerTemplate("Game 36 Pencil Sharpener"));
        scene.frame(kFrame);
        pencil = copy->get<Pencil>();
        ASSERT_NE(pencil, nullptr);
        startRotation = pencil->pencil_parent->localRotation();
    }
    void run(float seconds) { test::run(scene, seconds); }
    // A touch record on the turning plane, `degrees` round from the axis's up
    // (positive to the left, as the angle is measured).
    Touchee at(float degrees) const {
        // Zero is straight up, and -90 degrees gives an offset of (2, 0, 0), to the right.
        // Clockwise turns therefore run towards negative degrees.
        const float a = degrees * kPi / 180.0f;
        Touchee t;
        t.positionWorld = pencil->Sphere->position() + Vec3{-std::sin(a), std::cos(a), 0.0f} * kRadius;
        return t;
    }
    void press(float degrees) { pencil->Touchftn(at(degrees)); }
    // Drags from `from` to `to` in steps of `step` degrees.
    void turn(float from, float to, float step) {
        const float sign = to < from ? -1.0f : 1.0f;
        // Starts one step past `from`, where the press already was, and the small tolerance lets
        // the last step land on `to` despite rounding. From 0 to -30 by 5 this makes six calls, at
        // -5 to -30.
        for (float a = from + sign * step; sign * (to - a) >= -1e-3f; a += sign * step) pencil->mainfunctionality(at(a));
    }
    void swipeRight() {
        // A frame after each phase lets the game see them one at a time. The 300 pixel move at
        // constant height gives the direction (1, 0).
        scene.input().setFinger(0, TouchPhase::Began, {200, 300});
        scene.frame(kFrame);
        scene.input().setFinger(0, TouchPhase::Moved, {500, 300});
        scene.frame(kFrame);
        scene.input().setFinger(0, TouchPhase::Ended, {500, 300});
        scene.frame(kFrame);
    }
    int shavings() const { return pencil->sharpparent->childCount(); }
    // How far the holder has turned from where it started, in degrees.
    float holderSpin() const { return angle(startRotation, pencil->pencil_parent->localRotation()); }

    Scene scene;
    SceneObject* copy = nullptr;
    Pencil* pencil = nullptr;
    Quat startRotation;
};

TEST_F(PencilSharpenerTest, OnlySmallClockwiseStepsAfterARightwardSwipeSharpen) {
    press(0.0f);
    turn(0.0f, -30.0f, 5.0f);
    EXPECT_FLOAT_EQ(pencil->currentEndorsement, 0.0f) << "no rightward swipe yet";
    EXPECT_FALSE(pencil->swipetxt->activeSelf()) << "the hint goes at the first drag";
    EXPECT_GT(holderSpin(), 20.0f) << "the pencil turns all the same";

    swipeRight();
    EXPECT_EQ(pencil->swipeDirection, (Vec2{1.0f, 0.0f}));
    press(0.0f);
    turn(0.0f, -30.0f, 5.0f);
    EXPECT_NEAR(pencil->currentEndorsement, 30.0f, 1e-3f);
    EXPECT_LT(pencil->length, Pencil::kNewLength);
    // The length falls in a straight line from 4.0, and the formula reaches 0.6 when the progress
    // equals maxG.
    EXPECT_NEAR(pencil->length, 4.0f - 3.4f * 30.0f / pencil->maxG, 1e-4f);

    turn(-30.0f, 0.0f, 5.0f);
    EXPECT_NEAR(pencil->currentEndorsement, 30.0f, 1e-3f) << "turning back rotates without sharpening";
    // The last angle was 0, so this is a single clockwise step of 40 degrees: the right direction,
    // but too large to count.
    pencil->mainfunctionality(at(-40.0f));
    EXPECT_NEAR(pencil->currentEndorsement, 30.0f, 1e-3f) << "a jump of 30 degrees or more does not sharpen";
}

TEST_F(PencilSharpenerTest, EveryTenDegreesShedOneShavingAndShavingsClearAway) {
    swipeRight();
    press(0.0f);
    // Steps of 5.5 never land exactly on a multiple of ten before the last check. One step is 5.5
    // degrees and sheds nothing, two make 11 and shed one, and the eight steps after that bring 55
    // degrees and five shavings.
    turn(0.0f, -5.5f, 5.5f);
    EXPECT_EQ(shavings(), 0);
    turn(-5.5f, -11.0f, 5.5f);
    EXPECT_EQ(shavings(), 1);
    turn(-11.0f, -55.0f, 5.5f);
    EXPECT_EQ(shavings(), 5) << "one more every two steps";
    run(3.5f);
    EXPECT_EQ(shavings(), 0) << "shavings fall, fade and are removed";
}

TEST_F(PencilSharpenerTest, ANewPressMeasuresItsTurnFromWhereItStarts) {
    swipeRight();
    press(0.0f);
    turn(0.0f, -20.0f, 5.0f);
    ASSERT_NEAR(pencil->currentEndorsement, 20.0f, 1e-3f);
    // The finger lifts and comes down again further round.
    press(-40.0f);
    // Only the 2 degrees since the new press are added, giving 22. Measured from the old angle of
    // -20, the step would be 22 degrees, still small enough to sharpen, and the total would be 42.
    pencil->mainfunctionality(at(-42.0f));
    EXPECT_NEAR(pencil->currentEndorsement, 22.0f, 1e-3f);
}

TEST_F(PencilSharpenerTest, AFinishedPencilSlidesOutAndANewOneSlidesIn) {
    swipeRight();
    // Leaves 3 degrees to go, so the single 5 degree step below overshoots the end. The length
    // must still stop exactly at its shortest value.
    pencil->currentEndorsement = pencil->maxG - 3.0f;
    press(0.0f);
    pencil->mainfunctionality(at(-5.0f));
    EXPECT_TRUE(pencil->pencilout);
    EXPECT_FALSE(pencil->pencilInserted);
    EXPECT_EQ(pencil->SharpPencils, 1);
    EXPECT_FLOAT_EQ(pencil->length, Pencil::kShortestLength);
    EXPECT_TRUE(pencil->doneSound->isPlaying());
    pencil->mainfunctionality(at(-10.0f));
    EXPECT_EQ(pencil->SharpPencils, 1) << "a pencil on its way out is not turned";

    // The change has two stages, each capped at ten seconds so that a stuck pencil fails instead
    // of hanging. By the time pencilin is set, the length and progress are already those of a new
    // pencil; pencilInserted follows once it has arrived.
    for (float t = 0.0f; t < 10.0f && !pencil->pencilin; t += kFrame) scene.frame(kFrame);
    ASSERT_TRUE(pencil->pencilin);
    EXPECT_EQ(pencil->points->text, "1");
    EXPECT_FLOAT_EQ(pencil->length, Pencil::kNewLength);
    EXPECT_FLOAT_EQ(pencil->currentEndorsement, 0.0f);
    for (float t = 0.0f; t < 10.0f && !pencil->pencilInserted; t += kFrame) scene.frame(kFrame);
    EXPECT_TRUE(pencil->pencilInserted);
    EXPECT_EQ(pencil->pencil_parent->position(), pencil->PencilInSharpener->position());
}

TEST_F(PencilSharpenerTest, AScrapeNeverCutsOffTheOnePlaying) {
    // Two different clips, so that the clip on the channel tells which call was obeyed.
    const AudioClipPtr first = pencil->sounds[0], second = pencil->sounds[1];
    pencil->Play(first, 1.0f, 0.1f, 1.0f, 0, true);
    scene.frame(kFrame);
    pencil->Play(second, 1.0f, 0.1f, 1.0f, 0, true);
    EXPECT_EQ(pencil->channels->clip(), first);
    EXPECT_GE(pencil->channels->pitch, 0.9f);
    EXPECT_LE(pencil->channels->pitch, 1.1f);
    // Gives the first scrape time to end, after which the same call that was ignored before is
    // accepted.
    run(1.0f);
    pencil->Play(second, 1.0f, 0.1f, 1.0f, 0, true);
    EXPECT_EQ(pencil->channels->clip(), second);
}

}  // namespace
}  // namespace tb
