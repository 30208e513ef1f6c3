// Playing the 3D matching game through the driver: a pair matched, a toy of
// another kind thrown back, the first slot emptied only by its own toy, the
// fallen toy, a cleared heap starting the next level, the hard-mode clock,
// its time-out and the continue paid by a video.
#include <gtest/gtest.h>

#include "engine/core/camera_view.h"
#include "engine/physics3d/rigidbody.h"
#include "services/google_admob_controller.h"
#include "tests/games/puzzle/matching3d/matching_fixture.h"

namespace tb {
namespace {

using test::MatchingGame;

// Plays through simulated touches and frame steps, then reads the result from the manager's public
// state: the slots One and Two, the score, the panels and the timer. Toys move by physics, so most
// outcomes are awaited with a time limit instead of being expected on a fixed frame. States that
// would take long to reach by play, such as a cleared heap, the last level or a spent clock, are
// set directly. The hard-mode tests share a helper that runs the clock out.
TEST_F(MatchingGame, TwoToysOfAKindMeetPopAndScoreAPoint) {
    play(false);
    EXPECT_TRUE(logged("gmatch3d_btn_easymode"));
    EXPECT_TRUE(manager()->howtoplay->activeSelf());
    SceneObject* first = toys().front();
    // A copy, because the popup's name is compared with it after the toy itself is gone.
    const std::string kind = first->tag();
    SceneObject* second = toyOfKind(kind, first);
    ASSERT_NE(second, nullptr);
    // The match destroys both toys, after which the plain pointers must not be used. A handle then
    // tests false, and that is what the wait below looks for.
    Handle<SceneObject> a(first), b(second);

    tap(*first);
    ASSERT_TRUE(stepUntil([&] { return manager()->One == a; }));
    EXPECT_FALSE(manager()->howtoplay->activeSelf());  // the hint goes at the first touch
    EXPECT_TRUE(manager()->Ishowtoplay);
    tap(*second);
    ASSERT_TRUE(stepUntil([&] { return !a && !b; }));
    // The kind's popup shows where the pair met and the match sound follows.
    ASSERT_TRUE(manager()->temp);
    EXPECT_EQ(manager()->temp->name(), kind + "(Clone)");
    // The sound comes a moment after the popup: silent on the frame the pair disappears, playing
    // within 0.3 s.
    EXPECT_FALSE(manager()->sound->isPlaying());
    EXPECT_TRUE(stepUntil([&] { return manager()->sound->isPlaying(); }, 0.3));
    EXPECT_TRUE(stepUntil([&] { return !manager()->temp; }, 0.5));
    EXPECT_EQ(manager()->score, 1);
    EXPECT_EQ(manager()->scoretxt->text, "1");
    EXPECT_FALSE(manager()->One);
    EXPECT_FALSE(manager()->Two);
}

TEST_F(MatchingGame, AToyOfAnotherKindIsThrownBackAndTheFirstSlotToyGoesBackWhenTapped) {
    play(false);
    SceneObject* first = toys().front();
    Handle<SceneObject> a(first);
    tap(*first);
    ASSERT_TRUE(stepUntil([&] { return manager()->One == a; }));
    app.seconds(0.6);  // resting, kinematic

    SceneObject* stranger = toyNotOfKind(first->tag());
    ASSERT_NE(stranger, nullptr);
    MoveController& move = *stranger->get<MoveController>();
    tap(*stranger);
    EXPECT_TRUE(stepUntil([&] { return move.back; }, 1.5));
    // The flag that marks a throw back is set only while the toy travels, so the return is over
    // when both flags have dropped.
    EXPECT_TRUE(stepUntil([&] { return !move.back && !move.isMoving; }, 1.6));
    EXPECT_TRUE(manager()->One == a);
    EXPECT_FALSE(manager()->Two);
    EXPECT_GT(stranger->transform().position().z, -3.5f);  // over the heap, not the slots

    // Tapping the toy in the first slot sends it back and empties the slot.
    tap(*first);
    EXPECT_TRUE(stepUntil([&] { return !manager()->One; }, 1.0));
    // The slot is given up as soon as the toy sets off, while it is still on its way to the heap.
    EXPECT_TRUE(first->get<MoveController>()->back);
    EXPECT_FALSE(first->get<MoveController>()->stay);
}

TEST_F(MatchingGame, AToyLeavingTheFirstSlotLeavesItsOccupantInPlace) {
    play(false);
    SceneObject* first = toys().front();
    Handle<SceneObject> a(first);
    tap(*first);
    ASSERT_TRUE(stepUntil([&] { return manager()->One == a; }));
    app.seconds(0.6);

    // Another toy carried through the first slot's volume and out again.
    SceneObject* passer = toyNotOfKind(first->tag());
    ASSERT_NE(passer, nullptr);
    Rigidbody& body = *passer->get<Rigidbody>();
    // Without gravity the toy stays where each frame puts it and does not drop out of the slot's
    // volume between steps.
    body.useGravity = false;
    const float slotZ = manager()->firstpos->transform().position().z;
    // Counted on every frame, since a slot that was emptied and filled again would look right at
    // the end.
    int framesEmpty = 0;
    for (int frame = 0; frame < 12; ++frame) {
        // Eight frames cross the slot from x = -3.2 to -0.4 in steps of 0.4, then four hold the
        // toy over the heap, so both entering and leaving the slot take place.
        const Vec3 at = frame < 8 ? Vec3{-3.2f + 0.4f * frame, 2.0f, slotZ} : Vec3{0.0f, 3.0f, 2.0f};
        passer->transform().setPosition(at);
        app.step();
        if (manager()->One != a) ++framesEmpty;
    }
    body.useGravity = true;
    EXPECT_EQ(framesEmpty, 0);
    EXPECT_TRUE(manager()->One == a);
    EXPECT_TRUE(first->get<MoveController>()->stay);
}

TEST_F(MatchingGame, AToyDraggedOverTheEmptyFirstSlotDropsIntoItAndAnotherOverItIsThrownBack) {
    play(false);
    SceneObject* first = toys().front();
    Handle<SceneObject> a(first);
    dragTo(*first, *manager()->firstpos);
    // A tap would fill the slot too; this flag shows that the toy was carried there.
    EXPECT_TRUE(first->get<MoveController>()->drag);
    ASSERT_TRUE(stepUntil([&] { return manager()->One == a; }, 2.0));
    app.seconds(0.6);

    SceneObject* stranger = toyNotOfKind(first->tag());
    ASSERT_NE(stranger, nullptr);
    dragTo(*stranger, *manager()->firstpos);
    EXPECT_TRUE(stepUntil([&] { return stranger->get<MoveController>()->back; }, 2.0));
    EXPECT_TRUE(manager()->One == a);
}

TEST_F(MatchingGame, AToyThatFallsOffTheTableComesBackFromAbove) {
    play(false);
    SceneObject* toy = toys().back();
    toy->transform().setPosition({1.0f, -5.5f, 2.0f});
    app.step(2);
    // Only the height is reset: the toy returns above the spot where it fell, with x and z kept.
    EXPECT_GT(toy->transform().position().y, 6.5f);
    EXPECT_NEAR(toy->transform().position().x, 1.0f, 0.05f);
    EXPECT_NEAR(toy->transform().position().z, 2.0f, 0.05f);
}

TEST_F(MatchingGame, AClearedHeapCelebratesAndTheLastLevelLeadsBackToTheFirst) {
    play(true);
    // Changes the number alone; the heap on the table is still the one the first level built.
    manager()->levelno = 4;
    // The list of toys is a copy, so destroying them does not disturb the loop. The two steps
    // after it let the manager notice the empty heap.
    for (SceneObject* toy : toys()) app.app().scene().destroy(*toy);
    app.step(2);
    EXPECT_TRUE(manager()->complete);
    // The level advances as soon as the heap is empty, before the confetti, so the panel shown
    // later already has the new level's time.
    EXPECT_EQ(manager()->levelno, 0);
    app.seconds(1.1);
    EXPECT_TRUE(manager()->confetti->activeSelf());
    app.seconds(4.0);
    ASSERT_TRUE(manager()->instructionpanel->activeSelf());
    EXPECT_EQ(manager()->insttimertxt->text, "4:00");
    click("Canvas/instructionpanel/Card/StartButton");
    app.step();
    EXPECT_FALSE(manager()->confetti->activeSelf());
    EXPECT_FALSE(manager()->complete);
    EXPECT_NEAR(Timer::instance->timeRemaining, 240.0f, 0.1f);
    EXPECT_EQ(toys().size(), 10u);  // the first level's heap again
}

TEST_F(MatchingGame, EasyModeNextLevelComesByItself) {
    play(false);
    for (SceneObject* toy : toys()) app.app().scene().destroy(*toy);
    // Long enough for the whole celebration. Easy mode then builds the next heap with no panel to
    // confirm, where hard mode waits for the start button.
    app.seconds(5.2);
    EXPECT_EQ(manager()->levelno, 1);
    EXPECT_FALSE(manager()->complete);
    EXPECT_FALSE(manager()->confetti->activeSelf());
    EXPECT_EQ(toys().size(), 12u);
    EXPECT_FALSE(manager()->timerobj->activeSelf());  // no clock in easy mode
}

class MatchingHardMode : public MatchingGame {
protected:
    // 0.01 s is less than one frame of 1/60 s, so the next step uses up the clock. A failed
    // assertion here leaves only this helper, and the calling test goes on.
    void runOutOfTime() {
        Timer::instance->timeRemaining = 0.01f;
        app.step(3);
        ASSERT_TRUE(manager()->failpanel->activeSelf());
    }
};

TEST_F(MatchingHardMode, TheClockStartsFromTheLevelsTimeAndRunningOutStopsTheTouches) {
    click("Canvas/hardeasypanel/Card/HardButton");
    EXPECT_EQ(manager()->insttimertxt->text, "4:00");
    // Clicked directly because the fixture's way into a mode also waits 2.5 s, which would hide
    // the starting time.
    click("Canvas/instructionpanel/Card/StartButton");
    app.step();
    EXPECT_NEAR(Timer::instance->timeRemaining, 240.0f, 0.05f);
    // One frame has passed, so about 239.98 s are left and the clock reads 04:00; at exactly 240
    // it would read 04:01.
    EXPECT_EQ(manager()->timer->text, "04:00");
    app.seconds(2.0);
    EXPECT_NEAR(Timer::instance->timeRemaining, 238.0f, 0.1f);

    runOutOfTime();
    EXPECT_FALSE(manager()->gameon);
    EXPECT_FALSE(manager()->timer->object().activeSelf());
    EXPECT_FALSE(manager()->timericon->activeSelf());
    // On this layer raycasts pass the toys by, which is why the tap that follows leaves the first
    // slot empty.
    for (SceneObject* toy : toys()) EXPECT_EQ(toy->layer(), layers::kIgnoreRaycast);
    tap(*toys().front());
    app.step(10);
    EXPECT_FALSE(manager()->One);
    EXPECT_TRUE(logged("gmatch3d_btn_hardmode"));
    EXPECT_TRUE(logged("gmatch3d_hardmode_btn_start"));
}

TEST_F(MatchingHardMode, ContinueOfflineOnlyToastsAndAfterAVideoAddsThirtySeconds) {
    play(true);
    runOutOfTime();
    app.network(false);
    app.step();
    GoogleAdMobController::Instance->IsInternetAvailable = false;
    click("Canvas/failpanel/Card/ContinueButton");
    app.step();
    EXPECT_EQ(app.lastToast(), "Please connect to the internet.");
    EXPECT_FALSE(D3MatchingGameManager::is3dmatchingreward);
    EXPECT_TRUE(manager()->failpanel->activeSelf());

    // The simulated network stays off; raising this flag alone is enough for the second click to
    // start the video.
    GoogleAdMobController::Instance->IsInternetAvailable = true;
    click("Canvas/failpanel/Card/ContinueButton");
    // Marks a continue that is asked for but not yet paid. It stays set while the video runs and
    // is cleared by the payout.
    EXPECT_TRUE(D3MatchingGameManager::is3dmatchingreward);
    ASSERT_TRUE(stepUntil([&] { return logged("wvf_continue_3Dmatching"); }, 8.0));
    EXPECT_FALSE(D3MatchingGameManager::is3dmatchingreward);
    // The clock had run out, so the thirty seconds are all there is; the tolerance covers the
    // frames since the payout.
    EXPECT_NEAR(Timer::instance->timeRemaining, 30.0f, 0.05f);
    EXPECT_FALSE(manager()->failpanel->activeSelf());
    EXPECT_TRUE(manager()->gameon);
    EXPECT_TRUE(manager()->timer->object().activeSelf());
    for (SceneObject* toy : toys()) EXPECT_EQ(toy->layer(), layers::kDefault);
    app.seconds(1.0);
    EXPECT_NEAR(Timer::instance->timeRemaining, 29.0f, 0.05f);
}

TEST_F(MatchingHardMode, AContinueAskedBeforeARestartOrAnExitPaysNothingLater) {
    play(true);
    runOutOfTime();
    click("Canvas/failpanel/Card/ContinueButton");
    ASSERT_TRUE(D3MatchingGameManager::is3dmatchingreward);
    click("Canvas/failpanel/Card/RestartButton");
    // The restart withdraws the request while the video is still running, so its end finds nothing
    // to pay.
    EXPECT_FALSE(D3MatchingGameManager::is3dmatchingreward);
    EXPECT_NEAR(Timer::instance->timeRemaining, 240.0f, 0.05f);
    app.seconds(7.0);  // the video ends and pays out
    EXPECT_FALSE(logged("wvf_continue_3Dmatching"));
    // 240 - 7 = 233: the new round's clock ran on undisturbed and no thirty seconds were added.
    EXPECT_NEAR(Timer::instance->timeRemaining, 233.0f, 0.1f);

    // Again, then the game is left while the video plays.
    runOutOfTime();
    click("Canvas/failpanel/Card/ContinueButton");
    ASSERT_TRUE(D3MatchingGameManager::is3dmatchingreward);
    app.call("BackFunction");
    app.step();
    // An empty name means no game is open. The wait below lets the video end after the game has
    // gone, which must neither pay out nor bring it back.
    EXPECT_EQ(app.currentGame(), "");
    EXPECT_FALSE(D3MatchingGameManager::is3dmatchingreward);
    app.seconds(7.0);
    EXPECT_FALSE(logged("wvf_continue_3Dmatching"));
    EXPECT_EQ(app.currentGame(), "");
}

}  // namespace
}  // namespace tb
