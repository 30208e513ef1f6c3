// Glass balancing: the set-up of a cycle, the next glass once the newest is
// well below the spawn point, the end of a cycle and the restart, the grab
// and drag by finger, and the two restarts that used to break it (during the
// set-up, and while a glass is held).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/physics3d/rigidbody.h"
#include "games/toys/glass/glass.h"
#include "games/toys/glass/glass_balancing.h"
#include "games/toys/glass/template.h"
#include "platform/analytics_log.h"
#include "tests/support/game_scene.h"
#include "tests/support/scene_driver.h"

namespace tb {
namespace {

constexpr const char* kCopy = "Game 19 Glass Balancing(Clone)";

struct GlassGame {
    GlassGame() {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        // Set before the spawn, so that the recorder is in place from the game's first frame.
        scene.services().analytics = &events;
        scene.spawn(glassBalancingTemplate("Game 19 Glass Balancing"));
        // One frame to start the game. It also makes the first copy, so the tests count their
        // frames from one already done.
        test::step(scene, 1);
        manager = scene.findPath(std::string(kCopy) + "/GlassBalancing")->get<GlassBalancing>();
    }
    // glassMass counts the glasses shown so far, so the newest is at glassMass - 1. Null during
    // the set-up, when none is shown yet.
    SceneObject* newest() const {
        return manager->glassMass > 0 ? manager->glasses[static_cast<std::size_t>(manager->glassMass - 1)].get() : nullptr;
    }
    Vec3 spawnPoint() const { return manager->glassPosition->position(); }
    // Sets the newest glass down `below` units under the spawn point.
    void lowerNewest(float below) {
        SceneObject* glass = newest();
        // A glass waits kinematic at the spawn point, so it is set free as a grab would do.
        // lowerNewest needs a shown glass and must not be called during the set-up.
        glass->get<Rigidbody>()->isKinematic = false;
        glass->transform().setPosition({glass->transform().position().x, spawnPoint().y - below, 0.0f});
        // The frame in which the manager can notice the new height and show the next glass.
        test::step(scene, 1);
    }
    // Counts inactive copies too, so a full cycle gives 10 even though most of them are still
    // hidden.
    int liveCopies() const {
        int n = 0;
        for (const auto& child : scene.findPath(std::string(kCopy) + "/glassMainObject")->children())
            n += child->name() == "Glass(Clone)" ? 1 : 0;
        return n;
    }

    // Declared before the scene so that it is destroyed after it, since the scene's services point
    // to it.
    RecordingAnalytics events;
    Scene scene;
    GlassBalancing* manager = nullptr;
};

TEST(GlassBalancing, ACycleMakesItsCopiesOneAFrameThenShowsTheFirstAtTheSpawnPoint) {
    GlassGame game;
    EXPECT_EQ(game.manager->glassMass, 0);
    // With the frame run by the constructor this makes ten frames for ten copies, and the count is
    // still 0. The first glass shows one frame later.
    test::step(game.scene, game.manager->numberOfGlass - 1);
    EXPECT_EQ(game.manager->glassMass, 0);
    test::step(game.scene, 1);
    ASSERT_EQ(game.manager->glassMass, 1);
    ASSERT_EQ(game.manager->glasses.size(), 10u);
    SceneObject* first = game.newest();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform().position(), game.spawnPoint());
    EXPECT_TRUE(first->get<Rigidbody>()->isKinematic);  // it waits there until taken
    for (std::size_t i = 1; i < game.manager->glasses.size(); ++i) EXPECT_FALSE(game.manager->glasses[i]->activeSelf());
    const Glass& glass = *first->get<Glass>();
    // The marker for the top and the mesh are both chosen by stoneType and must agree, or the
    // marker would not fit the shape shown.
    EXPECT_EQ(first->child(1).transform().localPosition(), glassTopMarker(glass.stoneType));
    EXPECT_EQ(glass.meshFilter->mesh, game.manager->glassMeshes[static_cast<std::size_t>(glass.stoneType)]);
}

TEST(GlassBalancing, TheNextGlassComesOnlyOnceTheNewestIsWellBelowTheSpawnPoint) {
    GlassGame game;
    test::step(game.scene, 10);
    SceneObject* first = game.newest();
    first->get<Rigidbody>()->isKinematic = false;
    // Without gravity the glass stays at 3.2 below for the five frames instead of falling past the
    // limit.
    first->get<Rigidbody>()->useGravity = false;
    // The distance is about 4.06, more than the 3.3 that is enough below. That no glass comes
    // shows that the height alone is compared.
    first->transform().setPosition(game.spawnPoint() + Vec3{2.5f, -3.2f, 0.0f});  // sideways, not low enough
    test::step(game.scene, 5);
    EXPECT_EQ(game.manager->glassMass, 1);
    // Together with the 3.2 above this places the limit between 3.2 and 3.3 units below the spawn
    // point.
    game.lowerNewest(3.3f);
    EXPECT_EQ(game.manager->glassMass, 2);
    game.lowerNewest(12.0f);  // knocked off far below before it was placed
    EXPECT_EQ(game.manager->glassMass, 3);
}

TEST(GlassBalancing, ACycleShowsNineGlassesNeverTwoAlikeInARowThenStartsOver) {
    GlassGame game;
    test::step(game.scene, 10);
    std::vector<int> shapes{game.newest()->get<Glass>()->stoneType};
    // Each pass lowers the newest glass and so brings out one more, until nine of the ten are
    // shown.
    while (game.manager->glassMass < game.manager->numberOfGlass - 1) {
        game.lowerNewest(4.0f);
        shapes.push_back(game.newest()->get<Glass>()->stoneType);
    }
    ASSERT_EQ(shapes.size(), 9u);
    for (std::size_t i = 1; i < shapes.size(); ++i) EXPECT_NE(shapes[i], shapes[i - 1]) << i;
    EXPECT_FALSE(game.manager->glasses[9]->activeSelf());  // the tenth copy is never used
    // Set as soon as the ninth glass is out, before it has been lowered.
    EXPECT_TRUE(game.manager->once);
    game.lowerNewest(4.0f);
    EXPECT_EQ(game.manager->glassMass, 9);

    // The two runs bracket the restart: not yet after 1.45 s, done 0.1 s later.
    test::run(game.scene, 1.45f);
    EXPECT_EQ(game.manager->glassMass, 9);
    test::run(game.scene, 0.1f);
    EXPECT_EQ(game.manager->glassMass, 0);
    EXPECT_FALSE(game.manager->once);
    // A cycle that ends by itself records the same event as a click on the restart button.
    EXPECT_EQ(game.events.events(), std::vector<std::string>{"gbottlebalance_btn_restart"});
    test::step(game.scene, 10);
    EXPECT_EQ(game.manager->glassMass, 1);
    EXPECT_NE(game.newest()->get<Glass>()->stoneType, shapes.back());  // the last shape is remembered
    // Twenty would mean that the copies of the first cycle had been left in the scene.
    EXPECT_EQ(game.liveCopies(), 10);
}

TEST(GlassBalancing, ARestartDuringTheSetUpRunsOneSetUpOnly) {
    GlassGame game;
    test::step(game.scene, 3);
    // Both restarts fall inside a set-up, after a few copies are made. A set-up that went on
    // beside the new one would add copies of its own.
    game.manager->Resetit();
    test::step(game.scene, 4);
    game.manager->Resetit();
    test::step(game.scene, 12);
    EXPECT_EQ(game.manager->glassMass, 1);
    ASSERT_EQ(game.manager->glasses.size(), 10u);
    // Ten entries could still name one copy twice; the set of pointers rules that out.
    std::set<const SceneObject*> distinct;
    for (const auto& glass : game.manager->glasses) {
        ASSERT_NE(glass.get(), nullptr);
        distinct.insert(glass.get());
    }
    EXPECT_EQ(distinct.size(), 10u);
    EXPECT_EQ(game.liveCopies(), 10);
    // Long enough for a leftover set-up to finish and show a second glass, which must not happen.
    test::step(game.scene, 20);
    EXPECT_EQ(game.manager->glassMass, 1);
}

TEST(GlassBalancing, AFingerTakesLeadsAndDropsTheGlass) {
    GlassGame game;
    test::step(game.scene, 10);
    SceneObject& glass = *game.newest();
    const Vec3 start = glass.transform().position();
    // Aimed one unit above the glass's own position, so that the finger meets its body.
    Vec2 at = test::screenOf(game.scene, start + Vec3{0.0f, 1.0f, 0.0f});
    test::touch(game.scene, TouchPhase::Began, at);
    ASSERT_EQ(game.manager->selectedStone.get(), glass.get<Glass>());
    EXPECT_FALSE(glass.get<Rigidbody>()->isKinematic);
    // In the hand the glass is a free body without gravity: it is led by its velocity, and its
    // weight would pull it away from the finger.
    EXPECT_FALSE(glass.get<Rigidbody>()->useGravity);
    // The screen path for 1.5 units to the right and 4 down, cut into 30 equal moves.
    const Vec2 step = (test::screenOf(game.scene, start + Vec3{1.5f, -4.0f, 0.0f}) - test::screenOf(game.scene, start)) / 30.0f;
    for (int i = 0; i < 30; ++i) test::touch(game.scene, TouchPhase::Moved, at = at + step);
    // The glass trails the finger because it is moved by velocity; the still frames give it time
    // to catch up.
    for (int i = 0; i < 20; ++i) test::touch(game.scene, TouchPhase::Stationary, at);
    const Vec3 led = glass.transform().position();
    EXPECT_NEAR(led.x, start.x + 1.5f, 0.5f);  // led by the point on its near side, in perspective
    EXPECT_NEAR(led.y, start.y - 4.0f, 0.5f);
    EXPECT_EQ(led.z, start.z);
    test::touch(game.scene, TouchPhase::Ended, at);
    EXPECT_EQ(game.manager->selectedStone.get(), nullptr);
    EXPECT_TRUE(glass.get<Rigidbody>()->useGravity);
    test::run(game.scene, 2.0f);
    EXPECT_LT(glass.transform().position().y, led.y);  // it fell
    // Led 4 units down, the glass is past the limit for the next one, which has come out
    // meanwhile.
    EXPECT_EQ(game.manager->glassMass, 2);
}

TEST(GlassBalancing, AGlassHeldWhenARestartComesCountsAsNoneHeld) {
    GlassGame game;
    test::step(game.scene, 10);
    SceneObject& glass = *game.newest();
    Vec2 at = test::screenOf(game.scene, glass.transform().position() + Vec3{0.0f, 1.0f, 0.0f});
    test::touch(game.scene, TouchPhase::Began, at);
    test::touch(game.scene, TouchPhase::Moved, at = at + Vec2{0.0f, -40.0f});
    // The move has begun the drag, so the restart below comes while both the held glass and the
    // drag flag are set.
    ASSERT_TRUE(game.manager->initialDrag);
    game.manager->Resetit();
    // The finger stays down after the restart and goes on reporting moves. These must neither lead
    // a glass nor set the drag going again.
    for (int i = 0; i < 5; ++i) test::touch(game.scene, TouchPhase::Moved, at = at + Vec2{0.0f, -40.0f});
    test::touch(game.scene, TouchPhase::Ended, at);
    EXPECT_EQ(game.manager->selectedStone.get(), nullptr);
    EXPECT_FALSE(game.manager->initialDrag);
    test::step(game.scene, 10);
    EXPECT_EQ(game.liveCopies(), 10);
}

TEST(GlassBalancing, OnlyTheRecordOfTheGlassInHandLeadsIt) {
    GlassGame game;
    test::step(game.scene, 10);
    SceneObject& held = *game.newest();
    // Lowering the first glass brings out the second, so there are two glasses; held still refers
    // to the first.
    game.lowerNewest(5.0f);
    SceneObject& other = *game.newest();
    // Taken by a direct call and not by a finger, so that the records passed to OnKeep below are
    // the sole input.
    game.manager->TakeStone(*held.get<Glass>());
    game.manager->initialDrag = true;
    // With no offset the glass aims straight at the record's world position, which makes the
    // expected speed easy to work out.
    game.manager->touchOffset = {};
    held.get<Rigidbody>()->setVelocity({});
    TOUCH elsewhere;
    // The record names the other glass, although its position would pull the held one 3 units
    // along x and y.
    elsewhere.touchGO = other;
    elsewhere.worldPosition = held.transform().position() + Vec3{3.0f, 3.0f, 0.0f};
    game.manager->OnKeep(elsewhere);
    EXPECT_EQ(held.get<Rigidbody>()->velocity(), (Vec3{0, 0, 0}));
    TOUCH own = elsewhere;
    own.touchGO = held;
    game.manager->OnKeep(own);
    // The speed is the distance left times dragPower, here 3 units along x.
    EXPECT_NEAR(held.get<Rigidbody>()->velocity().x, 3.0f * game.manager->dragPower, 1e-3f);
}

// Two glasses led down onto the slab by driver swipes: the stack grows and
// the third glass shows.
TEST(GlassBalancing, AStackThatGrowsThroughTheDriver) {
    GlassGame game;
    test::SceneDriver driver(game.scene);
    driver.step(11);
    const Vec3 base = game.scene.findPath(std::string(kCopy) + "/Room/Base")->transform().position();
    for (int glass = 1; glass <= 2; ++glass) {
        const Vec2 from = test::screenOf(game.scene, game.spawnPoint() + Vec3{0.0f, 1.0f, 0.0f});
        // The target is 2.4 units above the slab for the first glass and 4.8 for the second, so
        // that the second is let go above the first.
        const Vec2 to = test::screenOf(game.scene, base + Vec3{0.0f, 2.4f * static_cast<float>(glass), 0.0f});
        // The swipe starts one unit above the spawn point, where it meets the glass's body, so the
        // glass's own position ends about a unit below the target.
        driver.ok({{"cmd", "swipe"}, {"from", {from.x, from.y}}, {"to", {to.x, to.y}}, {"seconds", 0.8}});
        // Time for the glass to drop, come to rest and be followed by the next one before its
        // position is used.
        driver.seconds(1.5);
    }
    EXPECT_EQ(driver.get("GlassBalancing", "glassMass"), 3);
    const float first = game.manager->glasses[0]->transform().position().y;
    const float second = game.manager->glasses[1]->transform().position().y;
    EXPECT_NEAR(first, base.y + 0.15f, 0.1f);  // on the slab
    EXPECT_GT(second, first + 1.0f);           // on the first glass
}

TEST(GlassBalancing, TheRestartButtonThroughTheDriver) {
    GlassGame game;
    // The driver is handed the recorder too, so that its events command can read what the click
    // recorded.
    test::SceneDriver driver(game.scene, &game.events);
    driver.step(11);
    EXPECT_EQ(driver.get("GlassBalancing", "glassMass"), 1);
    driver.ok(std::string_view(R"({"cmd":"click","path":"Game 19 Glass Balancing(Clone)/Canvas/HUD/RestartButton"})"));
    // The click restarts the cycle at once; the count is back to 0 before another frame is asked
    // for.
    EXPECT_EQ(driver.get("GlassBalancing", "glassMass"), 0);
    driver.step(12);
    EXPECT_EQ(driver.get("GlassBalancing", "glassMass"), 1);
    // Exactly one entry: the set-up that follows a restart records nothing of its own.
    EXPECT_EQ(driver.ok(std::string_view(R"({"cmd":"events"})"))["events"], Json::parse(R"(["gbottlebalance_btn_restart"])"));
}

}  // namespace
}  // namespace tb
