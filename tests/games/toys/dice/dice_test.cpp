// Dice rolling: face names, the resting faces read by the counting zone and
// their total, the throw, the desktop shake, the tray tilt and the removal of
// the dice (which live outside the game's copy) by every way out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/late_binding.h"
#include "engine/core/scene.h"
#include "engine/math/quat.h"
#include "engine/physics3d/rigidbody.h"
#include "games/toys/dice/cup_controller.h"
#include "games/toys/dice/dice_control.h"
#include "games/toys/dice/die_faces.h"
#include "games/toys/dice/game_manager.h"
#include "games/toys/dice/mouse_shake.h"
#include "games/toys/dice/template.h"
#include "platform/settings_store.h"
#include "tests/support/game_scene.h"

namespace tb::test {
namespace {

const std::string kCopyName = "Game 7 Dice Rolling";


// Looks at the scene's roots and not at their children, so a die parented under the copy would not
// be counted here.
int topLevelNamed(const Scene& scene, const std::string& name) {
    int count = 0;
    for (const auto& top : scene.roots()) count += top->name() == name ? 1 : 0;
    return count;
}

TEST(DiceFaceNames, ReadTheirValueAndNothingElse) {
    // Zero doubles as the answer for a name that is not a face. The accepted values run to ten
    // although a die stops at six, and the match is strict: a leading zero, a lower-case t, a sign
    // or a trailing letter all give 0.
    const std::pair<const char*, int> cases[] = {{"T1", 1}, {"T6", 6}, {"T7", 7}, {"T10", 10}, {"T0", 0},
                                                 {"T11", 0}, {"T01", 0}, {"t3", 0}, {"T", 0},   {"T3x", 0},
                                                 {"", 0},    {"T-1", 0}, {"Die", 0}};
    for (const auto& [name, value] : cases) EXPECT_EQ(diceScoreOfName(name), value) << name;
}

TEST(DiceFaces, OppositeFacesAddUpToSevenAndEveryValueIsOnOneFace) {
    int seen = 0;
    for (const DieFace& face : kDieFaces) {
        // One bit for each pip value, so a value that is on no face leaves a gap in the mask
        // checked at the end.
        seen |= 1 << face.pips;
        for (const DieFace& other : kDieFaces) {
            // For unit normals of a cube the dot product is -1 for the opposite face, 0 for a
            // neighbour and 1 for the face itself, so -0.5 picks out the opposite one with room
            // for rounding.
            if (dot(face.normal, other.normal) < -0.5f) {
                EXPECT_EQ(face.pips + other.pips, 7);
            }
        }
    }
    // Bits 1 to 6 set and bit 0 clear: 2 + 4 + 8 + 16 + 32 + 64 = 126.
    EXPECT_EQ(seen, 0b1111110);
}

class DiceGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        // Hooked up before the spawn, so that the game finds the store when it starts and can
        // write the dice count into it.
        scene.services().settings = &settings;
        copy = &scene.spawn(diceRollingTemplate(kCopyName));
        scene.frame(kFrame);
        manager = GameManager::instance.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use manager
        // without checking it again.
        ASSERT_NE(manager, nullptr);
    }

    // Looks the die up on each call, so it follows the list when the dice are recreated. at()
    // throws for an index past the end.
    DiceControl& die(int index) const { return *manager->dice.at(static_cast<std::size_t>(index))->get<DiceControl>(); }

    // Every die laid on the tray floor with `upFace` on top, apart from each other.
    void layAllDice(const DieFace& upFace) {
        // The shortest turn that carries the wanted face's normal onto world up; the same turn
        // serves all the dice.
        const Quat turn = fromToRotation(upFace.normal, Vec3::up());
        for (std::size_t i = 0; i < manager->dice.size(); ++i) {
            SceneObject& d = *manager->dice[i];
            // With five dice the x positions are -2.4, -1.2, 0, 1.2 and 2.4, a row centred on the
            // tray.
            d.transform().setPosition({-2.4f + 1.2f * static_cast<float>(i), 0.52f, 0.0f});
            d.transform().setRotation(turn);
            Rigidbody& body = *d.get<Rigidbody>();
            // Motion left from an earlier fall or throw would roll the die off the face it was
            // just laid on.
            body.setVelocity({});
            body.setAngularVelocity({});
        }
    }

    // Declared before the scene because members are destroyed in reverse order: the scene holds a
    // pointer to this store and must go first.
    MemorySettingsStore settings;
    Scene scene;
    SceneObject* copy = nullptr;
    GameManager* manager = nullptr;
};

TEST_F(DiceGameTest, StartsWithFiveDiceAtTheTopLevelAndStoresTheCount) {
    EXPECT_EQ(copy->name(), kCopyName + "(Clone)");
    ASSERT_EQ(manager->dice.size(), 5u);
    for (const Handle<SceneObject>& d : manager->dice) EXPECT_EQ(d->parent(), nullptr);
    EXPECT_EQ(settings.getInt("diceCount"), 5);
    EXPECT_FLOAT_EQ(manager->shakeDetectionThreshold, 4.0f);
    EXPECT_FLOAT_EQ(manager->lowPassFilterFactor, 1.0f / 60.0f);
    // The lookup by class name must lead to the same object as the static handle, since the hub's
    // way out relies on the former.
    EXPECT_EQ(liveInstance(scene, "GameManager"), manager);
}

TEST_F(DiceGameTest, UnthrownDiceSettleAndAreCounted) {
    run(scene, 2.5f);
    int total = 0;
    for (int i = 0; i < 5; ++i) {
        // A number of 0 would mean that no face of this die had been read yet, so the lower bound
        // proves that the zone saw it.
        EXPECT_GE(die(i).number, 1) << i;
        EXPECT_LE(die(i).number, 6) << i;
        total += die(i).number;
    }
    EXPECT_EQ(manager->score, total);
    EXPECT_EQ(manager->scoreNumber->text, std::to_string(total));
}

TEST_F(DiceGameTest, EachRestingFaceUpReadsItsPipsAndTheTotalAddsThemUp) {
    for (const DieFace& face : kDieFaces) {
        // The same scene is used for all the faces, so each round must also overwrite the values
        // read in the round before. With sixes up the total goes to 30.
        layAllDice(face);
        run(scene, 0.5f);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(die(i).number, face.pips) << "face " << face.pips << " die " << i;
        EXPECT_EQ(manager->score, 5 * face.pips);
        EXPECT_EQ(manager->scoreNumber->text, std::to_string(5 * face.pips));
    }
}

TEST_F(DiceGameTest, ADieWithNoFaceInTheZoneKeepsItsLastValue) {
    layAllDice(kDieFaces[0]);
    run(scene, 0.5f);
    SceneObject& lifted = *manager->dice[0];
    // Kinematic, so that gravity does not bring the die back down to the tray while the zone goes
    // on counting.
    lifted.get<Rigidbody>()->isKinematic = true;
    lifted.transform().setPosition({-2.4f, 3.0f, 0.0f});
    run(scene, 0.3f);
    EXPECT_EQ(die(0).number, kDieFaces[0].pips);
    // The lifted die still adds its kept value, so the total stays that of five dice and does not
    // drop to four.
    EXPECT_EQ(manager->score, 5 * kDieFaces[0].pips);
}

TEST_F(DiceGameTest, AShakeThrowsEveryDieAndHidesTheHint) {
    // The dice come to rest first, so the speeds measured below come from the throw and not from
    // the opening fall.
    run(scene, 2.0f);
    ASSERT_TRUE(manager->startanim->activeSelf());
    scene.input().setAcceleration({2.5f, 0.0f, -1.0f});  // a jolt of 2.5 g
    scene.frame(kFrame);
    // The jolt lasts a single frame; going back to the reading of a device lying flat keeps it
    // from acting as a lasting tilt.
    scene.input().setAcceleration({0.0f, 0.0f, -1.0f});
    run(scene, 0.1f);
    EXPECT_FALSE(manager->startanim->activeSelf());
    for (int i = 0; i < 5; ++i) {
        const Rigidbody& body = *manager->dice[static_cast<std::size_t>(i)]->get<Rigidbody>();
        EXPECT_GT(length(body.velocity()), 1.0f) << i;
        // The small margin covers rounding when a speed is cut down to exactly maxSpeed.
        EXPECT_LE(length(body.velocity()), manager->maxSpeed + 1e-3f) << i;
    }
    run(scene, 4.0f);
    for (int i = 0; i < 5; ++i) {
        const Vec3 p = manager->dice[static_cast<std::size_t>(i)]->transform().position();
        EXPECT_LT(std::fabs(p.x), 3.0f) << i;  // still in the tray
        EXPECT_LT(std::fabs(p.z), 4.3f) << i;
        EXPECT_LT(p.y, 1.5f) << i;
    }
}

TEST_F(DiceGameTest, AGentleTiltDoesNotThrow) {
    run(scene, 1.0f);
    for (int i = 0; i < 30; ++i) {
        // The reading climbs by 0.02 g a frame, up to 0.58 g in the last one. The change between
        // frames stays small although the final tilt is large, and that must not count as a shake.
        scene.input().setAcceleration({0.02f * static_cast<float>(i), 0.0f, -1.0f});
        scene.frame(kFrame);
    }
    EXPECT_TRUE(manager->startanim->activeSelf());
}

TEST_F(DiceGameTest, TheTrayTiltsOnlyAboutXAndByASmallAngle) {
    SceneObject& tray = *copy->find("Tray");
    scene.input().setAcceleration({0.0f, 0.0f, -1.0f});
    run(scene, 0.2f);
    // The reading leans sideways as well as forwards. The 0.5 on x would roll the tray about z if
    // it were used, which the checks on q.y and q.z rule out.
    scene.input().setAcceleration({0.5f, -0.7f, -0.5f});
    run(scene, 2.0f);
    const Quat q = tray.transform().rotation();
    EXPECT_NEAR(q.y, 0.0f, 1e-6f);
    EXPECT_NEAR(q.z, 0.0f, 1e-6f);
    // The x part of a rotation about x is the sine of half the angle, so 0.05 asks for a tilt of
    // at least about 5.7 degrees.
    EXPECT_GT(std::fabs(q.x), 0.05f);
    EXPECT_LT(angle(q, Quat::identity()), 12.0f);  // x held to 0.1 before normalising: about 11.5 degrees
}

TEST_F(DiceGameTest, RecreatingReplacesTheDice) {
    // A handle reads as null once its object is destroyed, which a plain pointer could not show.
    const Handle<SceneObject> old = manager->dice[0];
    manager->UpdateDiceAmount();
    scene.frame(kFrame);
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(manager->dice.size(), 5u);
    // Ten here would mean that the old dice had been left beside the new ones.
    EXPECT_EQ(topLevelNamed(scene, "Die(Clone)"), 5);
}

// The hub's way out: destroydices() by late binding, then the copy.
TEST_F(DiceGameTest, LeavingLikeTheHubRemovesTheDice) {
    run(scene, 0.5f);
    Component* found = liveInstance(scene, "GameManager");
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(callReflected(*found, "destroydices"));
    scene.destroy(*copy);
    scene.frame(kFrame);
    EXPECT_EQ(topLevelNamed(scene, "Die(Clone)"), 0);
    EXPECT_EQ(GameManager::instance.get(), nullptr);
}

// Any other removal of the copy takes the dice along as well.
TEST_F(DiceGameTest, DestroyingTheCopyAloneRemovesTheDice) {
    run(scene, 0.5f);
    scene.destroy(*copy);
    // Two frames are allowed, one more than in the hub's way out, because here nobody asks for the
    // dice to be removed before the copy goes.
    scene.frame(kFrame);
    scene.frame(kFrame);
    EXPECT_EQ(topLevelNamed(scene, "Die(Clone)"), 0);
}

TEST(DiceSilence, ContactWithANoSoundColliderIsSilent) {
    for (const bool silent : {false, true}) {
        // A scene for each round instead of the fixture's, so that neither the floor's tag nor a
        // sound still playing carries over.
        Scene scene;
        scene.spawn(diceRollingTemplate(kCopyName));
        scene.frame(kFrame);
        GameManager& manager = *GameManager::instance.get();
        SceneObject& floor = *scene.root().find(kCopyName + "(Clone)/Tray/Floor");
        floor.setTag(silent ? "NoSound" : "Untagged");
        // All the dice are switched off first, so that a sound can come from the dropped one
        // alone.
        for (const Handle<SceneObject>& d : manager.dice) d->setActive(false);
        SceneObject& dropped = *manager.dice[2];
        // The die starts 0.18 above the height at which layAllDice sets a die on the floor, a
        // short fall. It is placed while inactive and switched on afterwards.
        dropped.transform().setPosition({0.0f, 0.7f, 0.0f});
        dropped.setActive(true);
        bool heard = false;
        // Checked after each frame and left at the first sound, because a short clip could be over
        // again by the end of the 30 frames.
        for (int i = 0; i < 30 && !heard; ++i) {
            scene.frame(kFrame);
            heard = manager.hitSound->isPlaying();
        }
        EXPECT_EQ(heard, !silent);
    }
}

TEST(DiceMouseShake, ThreeQuickReversalsShakeOnceSlowMovesNever) {
    MouseShake shake;
    const float height = 1000.0f;
    int shakes = 0;
    float x = 500.0f;
    for (int frame = 0; frame < 40; ++frame) {  // 2000 px/s, turning every 4 frames
        // The integer division gives four frames to the right, then four to the left, so x swings
        // between 500 and 660. At 0.02 s a frame, 40 px is two view heights a second.
        x += (frame / 4) % 2 == 0 ? 40.0f : -40.0f;
        shakes += shake.feed({x, 500.0f}, 0.02f, height) ? 1 : 0;
    }
    EXPECT_GE(shakes, 1);
    // Forty frames hold ten stretches and nine turns. At three turns a shake that could make three
    // shakes, so the upper bound of two shows the pause after each.
    EXPECT_LE(shakes, 2);  // rests between shakes

    // A fresh detector, so that no turn or pause from the fast movement is left in it.
    MouseShake slow;
    shakes = 0;
    // Four seconds with 49 turns, far more than above, at half a view height a second: the speed
    // keeps these from counting, not the number of turns.
    for (int frame = 0; frame < 200; ++frame) {  // 500 px/s back and forth
        x += (frame / 4) % 2 == 0 ? 10.0f : -10.0f;
        shakes += slow.feed({x, 500.0f}, 0.02f, height) ? 1 : 0;
    }
    EXPECT_EQ(shakes, 0);
}

TEST(DiceTrayAttitude, FlatIsNoTurnAndATiltTurnsAboutX) {
    EXPECT_TRUE(nearlyEqualRotation(CupController::attitudeOf({0, 0, -1}), Quat::identity()));
    // A zero reading has no direction to normalise, so it must give no turn instead of a rotation
    // full of NaN.
    EXPECT_TRUE(nearlyEqualRotation(CupController::attitudeOf({0, 0, 0}), Quat::identity()));
    // A unit vector 30 degrees away from flat. The tray's small limit is not applied in attitudeOf
    // itself: an x part above 0.2 means more than 23 degrees, while the tray stays under 12.
    const Quat tilted = CupController::attitudeOf({0.0f, -0.5f, -0.866f});
    EXPECT_NEAR(tilted.y, 0.0f, 1e-5f);
    EXPECT_NEAR(tilted.z, 0.0f, 1e-5f);
    EXPECT_GT(std::fabs(tilted.x), 0.2f);
}

}  // namespace
}  // namespace tb::test
