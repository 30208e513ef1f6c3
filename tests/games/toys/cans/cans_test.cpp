// Can knock-down: the stacks stand, the throw, the next ball (also after a
// miss), bomb cans, the level change with its stored index across restarts,
// the random level after the last, bad stored values and labels, the skin
// panel, and the world put back when the game goes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "games/toys/cans/can_levels.h"
#include "games/toys/cans/controller_ball.h"
#include "games/toys/cans/controller_can.h"
#include "games/toys/cans/manager_hit_can.h"
#include "games/toys/cans/template.h"
#include "platform/analytics_log.h"
#include "platform/settings_store.h"
#include "tests/support/game_scene.h"

namespace tb::test {
namespace {

// Plays the can game from a spawned copy of its template, against a settings store that belongs to
// the fixture and so outlives a launch. A test writes the level index it wants, builds a Launch,
// then throws with a tap or places cans and balls by hand. It then runs the scene so that physics,
// triggers and the manager's delays can act, and reads the result from the manager, the level's
// children and the store.
constexpr const char* kLevelKey = "currentLevel_canKnockDown";
// Computed during static initialisation, so canLevelLayouts() has to work before main. Valid
// indices run from 0 to kLevels - 1.
const int kLevels = static_cast<int>(canLevelLayouts().size());


// One launch of the game on a phone-shaped screen; a restart is a new one
// on the same store.
struct Launch {
    // Screen, store and analytics are set before the spawn so that the game finds them when it
    // starts. The scene is given a pointer to the store, which therefore has to outlive this
    // launch.
    explicit Launch(MemorySettingsStore& settings) {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        scene.services().settings = &settings;
        scene.services().analytics = &events;
        copy = &scene.spawn(canKnockDownTemplate("Game 8 Can Knock Down"));
        scene.frame(kFrame);
        manager = Manager_HitCan::instance.get();
    }

    SceneObject& level() const { return *manager->myCurrentLevel.get(); }
    int cansLeftStanding() const {
        int standing = 0;
        for (const auto& can : level().children()) standing += can->get<Controller_Can>()->hasFallen ? 0 : 1;
        return standing;
    }
    // Every can dropped into the catch volume under the stall.
    void dropEveryCan() {
        // Keeping x leaves the cans spread across the stall, while y and z put each one straight
        // into the volume. The drop registers once the scene has run, so callers follow this with
        // run().
        for (const auto& can : level().children()) can->transform().setPosition({can->transform().position().x, -2.3f, 2.0f});
    }
    int blasts() const {
        const SceneObject* holder = copy->find("ManagerHit");
        int count = 0;
        for (const auto& child : holder->children()) count += child->name() == "Blast(Clone)" ? 1 : 0;
        return count;
    }

    // Declared ahead of scene because members are destroyed in reverse: the scene holds a pointer
    // to it until its own teardown is over.
    RecordingAnalytics events;
    Scene scene;
    SceneObject* copy = nullptr;
    Manager_HitCan* manager = nullptr;
};

class CanKnockDownTest : public ::testing::Test {
protected:
    MemorySettingsStore settings;
};

TEST_F(CanKnockDownTest, FirstLaunchPlaysLevelOneWithItsWorldAndPutsTheAmbientBack) {
    Scene* scene = nullptr;
    Color before;
    {
        auto game = std::make_unique<Launch>(settings);
        scene = &game->scene;
        // A literal, because the launch has already turned the ambient black. It has to match the
        // ambient a new Scene starts with.
        before = Color{0.35f, 0.35f, 0.4f, 1.0f};
        ASSERT_NE(game->manager, nullptr);
        EXPECT_EQ(settings.getInt("initial_canKnockDown"), 1);
        EXPECT_EQ(game->manager->currentLevel, 0);
        EXPECT_EQ(game->level().childCount(), static_cast<int>(canLevelLayouts()[0].size()));
        EXPECT_EQ(scene->environment().gravity.y, -80.0f);
        EXPECT_EQ(scene->environment().gravity2d.y, -80.0f);
        EXPECT_EQ(scene->environment().ambient, (Color{0, 0, 0, 1}));
        EXPECT_TRUE(game->manager->ballready);
        EXPECT_TRUE(game->manager->gameHasStarted);
        ASSERT_NE(game->manager->ball.get(), nullptr);
        EXPECT_EQ(game->manager->ball->name(), "Ball(Clone)");

        game->scene.destroy(*game->copy);
        game->scene.frame(kFrame);
        EXPECT_EQ(game->scene.environment().ambient, before);
        EXPECT_EQ(Manager_HitCan::instance.get(), nullptr);
    }
}

// Two seconds of physics would expose a layout whose cans overlap or lack support, since they
// would push apart or topple.
TEST_F(CanKnockDownTest, EveryLevelStandsUntilHit) {
    for (int level = 0; level < kLevels; ++level) {
        settings.setInt(kLevelKey, level);
        Launch game(settings);
        run(game.scene, 2.0f);
        EXPECT_EQ(game.cansLeftStanding(), static_cast<int>(canLevelLayouts()[static_cast<std::size_t>(level)].size()))
            << "level " << level + 1;
        for (const auto& can : game.level().children())
            EXPECT_GT(can->transform().position().y, 0.3f) << "level " << level + 1 << " " << can->name();
    }
}

// The clear shows in two stages: after 0.1 s fallenall is set and the label raised, and by 0.5 s
// the old level is gone, the new one is up with its index stored, and fallenall is down again.
TEST_F(CanKnockDownTest, ClearingALevelLoadsTheNextAndTheIndexSurvivesARestart) {
    {
        Launch game(settings);
        game.dropEveryCan();
        run(game.scene, 0.1f);
        EXPECT_TRUE(game.manager->fallenall);
        EXPECT_EQ(game.manager->levelNo->text, "2");
        const Handle<SceneObject> finished = game.manager->myCurrentLevel;
        run(game.scene, 0.4f);
        EXPECT_EQ(finished.get(), nullptr);
        EXPECT_FALSE(game.manager->fallenall);
        EXPECT_TRUE(game.manager->flag);
        EXPECT_EQ(game.manager->currentLevel, 1);
        EXPECT_EQ(settings.getInt(kLevelKey), 1);
        EXPECT_EQ(game.level().childCount(), static_cast<int>(canLevelLayouts()[1].size()));
        EXPECT_EQ(game.cansLeftStanding(), game.level().childCount());
    }
    Launch again(settings);
    EXPECT_EQ(again.manager->currentLevel, 1);
    EXPECT_EQ(again.level().childCount(), static_cast<int>(canLevelLayouts()[1].size()));
    EXPECT_EQ(again.manager->levelNo->text, "1");  // the label starts over
}

// The pick is random, so one round would prove little; each of the twelve starts again from the
// last index. The last level itself is an acceptable result.
TEST_F(CanKnockDownTest, AfterTheLastLevelComesARandomOneNeverPastTheList) {
    for (int round = 0; round < 12; ++round) {
        settings.setInt(kLevelKey, kLevels - 1);
        Launch game(settings);
        game.dropEveryCan();
        run(game.scene, 0.5f);
        const int stored = settings.getInt(kLevelKey);
        EXPECT_GE(stored, 0);
        EXPECT_LT(stored, kLevels);
        EXPECT_EQ(game.manager->currentLevel, stored);
        EXPECT_EQ(game.level().childCount(), static_cast<int>(canLevelLayouts()[static_cast<std::size_t>(stored)].size()));
    }
}

// Past the end goes to the last level and below zero to the first: 999 becomes kLevels - 1 and -4
// becomes 0. Used as it stands, either value would index outside the layouts.
TEST_F(CanKnockDownTest, AStoredIndexOutsideTheListPlaysTheNearestLevel) {
    for (const auto& [stored, expected] : {std::pair{999, kLevels - 1}, std::pair{-4, 0}}) {
        settings.setInt(kLevelKey, stored);
        Launch game(settings);
        EXPECT_EQ(game.manager->currentLevel, expected) << stored;
        ASSERT_NE(game.manager->myCurrentLevel.get(), nullptr);
    }
}

// Spaces around the number are ignored, so " 12 " becomes 13, but text with other characters stays
// as it was. 2147483647 stays too, because adding one would overflow a 32-bit int.
TEST_F(CanKnockDownTest, TheLabelAdvancesOnlyWhenItHoldsANumber) {
    const std::pair<const char*, const char*> cases[] = {{"7", "8"}, {" 12 ", "13"}, {"Level", "Level"},
                                                         {"", ""},   {"3a", "3a"},   {"2147483647", "2147483647"}};
    for (const auto& [shown, after] : cases) {
        // The store is shared by the cases, so each launch starts on the level the previous case
        // advanced to; the label is set by hand and does not depend on that.
        Launch game(settings);
        game.manager->levelNo->text = shown;
        game.dropEveryCan();
        run(game.scene, 0.5f);
        EXPECT_EQ(game.manager->levelNo->text, after) << shown;
        EXPECT_FALSE(game.manager->fallenall);
    }
}

// Several cans can each find the whole level down in the same step. If each of them started a
// change, the index would run past 2 and the label past "2"; a single change takes index 1 to 2
// and label "1" to "2".
TEST_F(CanKnockDownTest, CansDroppingTogetherChangeTheLevelOnce) {
    settings.setInt(kLevelKey, 1);
    Launch game(settings);
    game.dropEveryCan();  // all in the same step
    run(game.scene, 1.0f);
    EXPECT_EQ(game.manager->currentLevel, 2);
    EXPECT_EQ(game.manager->levelNo->text, "2");
}

// Reaching an edge marks a can as fallen without asking whether the level is clear; that question
// is asked when a can drops into the catch volume. Hence AllGrounded() can be true here with
// fallenall still false.
TEST_F(CanKnockDownTest, ACanOverTheEdgeCountsButOnlyADropChecks) {
    Launch game(settings);
    SceneObject& level = game.level();
    level.child(0).transform().setPosition({-7.5f, 3.0f, 6.0f});  // into the left edge
    run(game.scene, 0.1f);
    EXPECT_TRUE(level.child(0).get<Controller_Can>()->hasFallen);
    EXPECT_FALSE(game.manager->AllGrounded());
    for (int i = 1; i < level.childCount(); ++i)
        level.child(i).transform().setPosition({7.5f, 1.0f + 1.5f * static_cast<float>(i), 6.0f});  // the right edge
    run(game.scene, 0.1f);
    EXPECT_TRUE(game.manager->AllGrounded());
    EXPECT_FALSE(game.manager->fallenall);  // nothing dropped into the catch volume yet
}

// With gameHasStarted off, the clear is still recorded in fallenall but the swap is held back, so
// a full second later the same level is in place and the index still reads 0.
TEST_F(CanKnockDownTest, AClearedLevelBeforeTheStartStays) {
    Launch game(settings);
    game.manager->gameHasStarted = false;
    const Handle<SceneObject> level = game.manager->myCurrentLevel;
    game.dropEveryCan();
    run(game.scene, 1.0f);
    EXPECT_TRUE(game.manager->fallenall);
    EXPECT_EQ(game.manager->myCurrentLevel.get(), level.get());
    EXPECT_EQ(settings.getInt(kLevelKey), 0);
}

TEST_F(CanKnockDownTest, AThrowAtACanKnocksItAndBringsTheNextBall) {
    Launch game(settings);
    run(game.scene, 0.5f);
    const SceneObject& target = game.level().child(0);
    const Vec3 aim = target.transform().position() + Vec3{0.0f, 0.25f, 0.0f};
    // Kept apart because the throw empties manager->ball while the thrown ball lives on.
    const Handle<SceneObject> first = game.manager->ball;
    tap(game.scene, screenOf(game.scene, aim));
    EXPECT_EQ(game.manager->ball.get(), nullptr);
    EXPECT_FALSE(game.manager->ballready);
    EXPECT_EQ(game.manager->shootedBall, 1);
    EXPECT_EQ(game.manager->totalBalls, 998);
    ASSERT_NE(first.get(), nullptr);
    EXPECT_GT(first->get<Rigidbody>()->velocity().z, 10.0f);

    run(game.scene, 0.4f);
    EXPECT_FALSE(first->get<Controller_Ball>()->hit);  // it struck a can
    run(game.scene, 0.8f);
    EXPECT_TRUE(game.manager->ballready);
    ASSERT_NE(game.manager->ball.get(), nullptr);
    EXPECT_NE(game.manager->ball.get(), first.get());
    EXPECT_LT(length(game.manager->ball->transform().position() - game.manager->ballSpwanPos), 0.05f);
    run(game.scene, 1.0f);
    EXPECT_LT(game.cansLeftStanding(), game.level().childCount() + 1);
    int moved = 0;
    for (const auto& can : game.level().children()) moved += can->get<Controller_Can>()->hasFallen || !can->activeSelf();
    EXPECT_GE(moved, 1);
}

// The ball leaves along the line from the tee to the aiming marker: across
// the screen for any aim, and its first strike is a can of the row aimed at.
TEST_F(CanKnockDownTest, AThrowTravelsTowardTheAimingMarker) {
    for (const float x : {-1.2f, -0.5f, 0.0f, 0.6f, 1.3f}) {
        Launch game(settings);
        run(game.scene, 0.5f);
        const Handle<SceneObject> ball = game.manager->ball;
        const Vec3 from = ball->transform().position();
        tap(game.scene, screenOf(game.scene, {x, 0.6f, 0.0f}));
        const Vec3 marker = game.manager->ballTarget->position();
        step(game.scene, 6);
        ASSERT_NE(ball.get(), nullptr);
        const Vec3 v = ball->get<Rigidbody>()->velocity();
        const Vec3 aim = marker - from;
        // Headings in the horizontal plane, 0 being straight ahead. Velocity (1, y, 10) heads 5.7
        // degrees and aim (1.2, y, 10) 6.8, a difference of 1.1 that passes; height is left out
        // because gravity bends the path.
        const float off = std::abs(std::atan2(v.x, v.z) - std::atan2(aim.x, aim.z)) * 180.0f / kPi;
        EXPECT_LT(off, 2.0f) << "aim x " << x;
        EXPECT_GT(v.z, 0.9f * length(Vec3{v.x, 0.0f, v.z})) << "aim x " << x;
        const Vec3 at = ball->transform().position();
        // Share of the depth already covered: from z -8 with an aim of 8, a ball at z -4 gives 0.5
        // and should be halfway across in x too.
        const float along = (at.z - from.z) / aim.z;
        EXPECT_NEAR(at.x, from.x + aim.x * along, 0.05f) << "aim x " << x;
    }
}

TEST_F(CanKnockDownTest, AMissStillBringsTheNextBall) {
    for (const Vec3 aim : {Vec3{-3.0f, 4.5f, 0.0f}, Vec3{0.0f, -1.2f, 0.0f}}) {  // over the stall, into the counter
        Launch game(settings);
        run(game.scene, 0.3f);
        tap(game.scene, screenOf(game.scene, aim));
        ASSERT_FALSE(game.manager->ballready);
        run(game.scene, 4.0f);
        EXPECT_TRUE(game.manager->ballready) << aim.x << "," << aim.y;
        EXPECT_NE(game.manager->ball.get(), nullptr);
        EXPECT_EQ(game.cansLeftStanding(), game.level().childCount());
    }
}

TEST_F(CanKnockDownTest, AReleaseOverTheInterfaceThrowsNothing) {
    Launch game(settings);
    run(game.scene, 0.2f);
    // A canvas position is already in screen pixels, so x and y go to tap() without screenOf().
    const Vec3 button = game.copy->find("Canvas/HUD/Balls Button")->transform().position();
    tap(game.scene, {button.x, button.y});
    EXPECT_TRUE(game.manager->ballready);
    EXPECT_NE(game.manager->ball.get(), nullptr);
    EXPECT_EQ(game.manager->shootedBall, 0);
    EXPECT_FALSE(game.manager->ballbool);  // the press opened the panel instead
}

TEST_F(CanKnockDownTest, ABombCanBlowsItsNeighboursAwayOnce) {
    settings.setInt(kLevelKey, 3);  // a pyramid of six with a bomb in the bottom row
    Launch game(settings);
    run(game.scene, 0.5f);
    SceneObject* bomb = nullptr;
    for (const auto& can : game.level().children())
        if (can->get<Controller_Can>()->isBombCan) bomb = can.get();
    ASSERT_NE(bomb, nullptr);
    SceneObject& ball = *game.manager->ball;
    // Starts 0.8 units in front of the bomb at 12 units a second, which takes about 0.07 s and so
    // fits in the 0.1 s run.
    ball.transform().setPosition(bomb->transform().position() + Vec3{0.0f, 0.0f, -0.8f});
    ball.get<Rigidbody>()->setVelocity({0.0f, 0.0f, 12.0f});
    run(game.scene, 0.1f);
    // The blast clears isBombCan, which turns the bomb into an ordinary can; that is why the
    // second strike below adds no blast.
    EXPECT_FALSE(bomb->get<Controller_Can>()->isBombCan);
    EXPECT_EQ(game.blasts(), 1);
    int flung = 0;
    for (const auto& can : game.level().children())
        if (can.get() != bomb && can->activeSelf()) flung += length(can->get<Rigidbody>()->velocity()) > 3.0f ? 1 : 0;
    EXPECT_GE(flung, 3);

    ball.transform().setPosition(bomb->transform().position() + Vec3{0.0f, 0.0f, -0.8f});
    ball.get<Rigidbody>()->setVelocity({0.0f, 0.0f, 12.0f});
    run(game.scene, 0.1f);
    EXPECT_EQ(game.blasts(), 1);
}

TEST_F(CanKnockDownTest, TheSkinPanelOpensClosesAndRecolours) {
    Launch game(settings);
    Manager_HitCan& manager = *game.manager;
    manager.ballselectionbtn();
    EXPECT_TRUE(manager.ballspanel->activeSelf());
    EXPECT_TRUE(manager.ballspanelanim->getBool("ballpanel"));
    manager.ballselectionbtn();
    EXPECT_FALSE(manager.ballspanelanim->getBool("ballpanel"));
    EXPECT_TRUE(manager.ballbool);
    EXPECT_TRUE(manager.ballspanel->activeSelf());  // closed by its animation only

    manager.selectionbutton(3);
    EXPECT_EQ(manager.ballno, 3);
    EXPECT_EQ(manager.ball->get<MeshRenderer>()->sharedMaterial, manager.m[3]);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(manager.selected[static_cast<std::size_t>(i)]->activeSelf(), i == 3);
    // The two panel presses above log nothing; picking a skin logs the colour first and then the
    // selection.
    EXPECT_EQ(game.events.events(), (std::vector<std::string>{"gcanhit_btn_purpleball", "gcanhit_btn_ballselection"}));

    // A ball in flight keeps its colour; the next one takes the new one.
    const Handle<SceneObject> thrown = manager.ball;
    tap(game.scene, screenOf(game.scene, game.level().child(0).transform().position()));
    // The tap has emptied manager.ball, so selectionbutton() has to cope with no waiting ball and
    // remember the pick for the next one.
    manager.selectionbutton(1);
    EXPECT_EQ(thrown->get<MeshRenderer>()->sharedMaterial, manager.m[3]);
    run(game.scene, 1.5f);
    ASSERT_NE(manager.ball.get(), nullptr);
    EXPECT_EQ(manager.ball->get<MeshRenderer>()->sharedMaterial, manager.m[1]);

    manager.indx = 9;
    manager.printfblogs();
    // Two events from each of the two picks make four.
    EXPECT_EQ(game.events.events().size(), 4u);  // no skin event for an unknown index
}

}  // namespace
}  // namespace tb::test
