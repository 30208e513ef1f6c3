// Marbles: the board fit and the first layout, the aim (strength, power bar,
// aim line) and the flick, presses that must not shoot (too far from the
// shooter, off the aim surface, while it glides back), the zero-strength
// shot, the count once the shooter rests, the fresh six, and a marble
// knocked out through the driver.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "tests/support/game_scene.h"
#include "tests/support/scene_driver.h"
#include "games/toys/marbles/ball_control.h"
#include "games/toys/marbles/collisionsound.h"
#include "games/toys/marbles/game_manager_marbles.h"
#include "games/toys/marbles/template.h"

namespace tb {
namespace {

// Plays the game in a fresh scene per case, with touches computed from world points so that the
// same pull works at any screen size. A pull goes through press, moves and release into the
// shooter, whose flags then tell the stages apart: in motion, gliding back, at rest. The manager
// holds the marbles, the count and the power bar that the checks read. Some tests skip the shot,
// placing marbles by hand and calling the shooter's end-of-shot step directly, while the last one
// goes through the scene driver.
constexpr const char* kCopy = "Game 34 Marbles(Clone)";

struct MarblesGame {
    // The screen size is set before the spawn so that the camera fit sees it, and one frame runs
    // before the two instances are read.
    explicit MarblesGame(int width = 1080, int height = 1920) {
        scene.screen().width = width;
        scene.screen().height = height;
        scene.spawn(marblesTemplate("Game 34 Marbles"));
        test::step(scene, 1);
        manager = GameManagerMarbles::instance.get();
        shooter = BallControl::instance.get();
    }
    Vec3 shooterAt() const { return shooter->transform().position(); }
    // Presses at `from` (world, on the board), pulls to `to` and lets go.
    void pull(Vec3 from, Vec3 to) {
        test::touch(scene, TouchPhase::Began, test::screenOf(scene, from));
        // Ten even steps; the tenth lands exactly on `to`, so the release adds no further
        // movement.
        for (int i = 1; i <= 10; ++i) test::touch(scene, TouchPhase::Moved, test::screenOf(scene, from + (to - from) * (static_cast<float>(i) / 10.0f)));
        test::touch(scene, TouchPhase::Ended, test::screenOf(scene, to));
    }
    // Gives up silently after 900 frames, so a caller must still check ballIsStatic itself.
    void waitForRest() {
        for (int i = 0; i < 900 && !(shooter->ballIsStatic && !shooter->test); ++i) test::step(scene, 1);
    }
    // Counts from 1, and looks up the current set on each call, so it also works after the set has
    // been replaced.
    SceneObject& marble(int n) const { return manager->greenmarbles->child(n - 1); }
    float fill() const { return manager->powerBar->fillAmount; }

    Scene scene;
    GameManagerMarbles* manager = nullptr;
    BallControl* shooter = nullptr;
};

TEST(Marbles, TheBoardFillsTheWidthAndSixMarblesStartInsideTheRing) {
    for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{1536, 2048}}) {
        MarblesGame game(w, h);
        const float width = 2.0f * game.manager->sr->worldBounds().extents.x;
        // The orthographic size is half the visible height, hence half the board's width times the
        // screen's aspect: 0.889 of the width at 1080x1920, 0.667 at 1536x2048.
        EXPECT_NEAR(game.manager->marblescamera->orthographicSize, width * 0.5f * static_cast<float>(h) / static_cast<float>(w),
                    1e-3f);
        EXPECT_EQ(game.shooterAt(), game.manager->ballSpawnPos);
        EXPECT_EQ(game.manager->greenmarbles->childCount(), 6);
        EXPECT_EQ(game.manager->marbleStatus->text, "6");
        EXPECT_EQ(game.fill(), 0.0f);
        test::step(game.scene, 5);
        for (int n = 1; n <= 6; ++n) EXPECT_TRUE(game.marble(n).get<collisionsound>()->inn) << n;
    }
}

TEST(Marbles, APullAimsWithStrengthAndTheReleaseFlicksTheOtherWay) {
    MarblesGame game;
    const Vec3 at = game.shooterAt();
    const Vec3 press = at + Vec3{0.3f, -0.25f, 0.2f};
    const Vec3 drag = press + Vec3{0.0f, 0.0f, 2.0f};
    test::touch(game.scene, TouchPhase::Began, test::screenOf(game.scene, press));
    // The pull is measured from the pressed point, not from the shooter's centre, so pressing a
    // little off centre adds no strength.
    EXPECT_NEAR(game.shooter->startPos.x, press.x, 0.02f);
    EXPECT_NEAR(game.shooter->startPos.z, press.z, 0.02f);
    EXPECT_TRUE(game.shooter->lineRenderer->object().activeSelf());
    for (int i = 1; i <= 10; ++i) test::touch(game.scene, TouchPhase::Moved, test::screenOf(game.scene, press + (drag - press) * (i / 10.0f)));
    // The drag is 2 units long, and strength is that length times forceModifier.
    const float strength = 2.0f * game.shooter->forceModifier;
    EXPECT_NEAR(game.shooter->force, strength, 0.03f);
    EXPECT_NEAR(game.fill(), strength / game.shooter->MaxForce, 0.01f);
    const Vec3 tip = game.shooter->lineRenderer->getPosition(1);
    EXPECT_LT(tip.z, -1.5f);  // the line points away from the pull, towards the ring

    test::touch(game.scene, TouchPhase::Ended, test::screenOf(game.scene, drag));
    EXPECT_FALSE(game.shooter->lineRenderer->object().activeSelf());
    EXPECT_TRUE(game.manager->asource->isPlaying());
    test::step(game.scene, 2);
    EXPECT_FALSE(game.shooter->ballIsStatic);
    EXPECT_TRUE(game.shooter->test);
    EXPECT_EQ(game.fill(), 0.0f);
    EXPECT_FALSE(game.shooter->areaAffector->activeSelf());
    const Vec3 v = game.shooter->rgBody->velocity();
    // Without losses the speed would be 2 x strength; the factor 0.8 leaves room for slowing
    // during the two frames since the release.
    EXPECT_LT(v.z, -0.8f * 2.0f * strength);  // impulse = pull x strength, on one unit of mass
    EXPECT_NEAR(v.x, 0.0f, 0.3f);
}

TEST(Marbles, PressesThatMustNotShoot) {
    enum class Miss { TooFar, OffTheSurface };
    for (Miss miss : {Miss::TooFar, Miss::OffTheSurface}) {
        MarblesGame game;
        const Vec3 at = game.shooterAt();
        Vec3 press = at + Vec3{0.5f, -0.25f, 0.0f};
        // This pull ends right at the shooter's spot, which shows that reach is judged where the
        // finger goes down, not where it lifts.
        if (miss == Miss::TooFar) press = at + Vec3{0.0f, -0.25f, -2.0f};
        // A mask with only bit 20 set leaves the aiming ray nothing to hit. The press itself stays
        // close to the shooter, so distance cannot be the cause.
        if (miss == Miss::OffTheSurface) game.shooter->rayLayer = 1u << 20;  // no surface there to aim on
        game.pull(press, press + Vec3{0.0f, 0.0f, 2.0f});
        // Leaves time for a wrongly accepted shot to show up as movement.
        test::step(game.scene, 10);
        EXPECT_TRUE(game.shooter->ballIsStatic) << static_cast<int>(miss);
        EXPECT_NEAR(length(game.shooterAt() - at), 0.0f, 0.01f) << static_cast<int>(miss);
        EXPECT_FALSE(game.manager->asource->isPlaying()) << static_cast<int>(miss);
    }
}

TEST(Marbles, NoShotWhileTheShooterGlidesBack) {
    MarblesGame game;
    const Vec3 at = game.shooterAt();
    game.pull(at + Vec3{0.2f, -0.25f, 0.0f}, at + Vec3{0.2f, -0.25f, 1.0f});
    // The first shot has to run its course before the glide begins; the assertion below catches
    // the loop running out at 900 frames.
    for (int i = 0; i < 900 && !game.shooter->movetofront; ++i) test::step(game.scene, 1);
    ASSERT_TRUE(game.shooter->movetofront);
    // Starts from the shooter's present position, only 0.2 to the side, so the refusal comes from
    // the glide and not from a press out of reach.
    game.pull(game.shooterAt() + Vec3{0.2f, -0.25f, 0.0f}, game.shooterAt() + Vec3{0.2f, -0.25f, 2.0f});
    EXPECT_FALSE(game.shooter->canShoot);
    test::run(game.scene, 2.1f);
    EXPECT_TRUE(game.shooter->ballIsStatic);
    EXPECT_NEAR(length(game.shooterAt() - at), 0.0f, 0.05f);  // back on its spot
    EXPECT_TRUE(game.shooter->areaAffector->activeSelf());
    // A dot product above 0.999 allows a tilt of about 2.5 degrees.
    EXPECT_GT(dot(game.shooter->transform().rotation() * Vec3::up(), Vec3::up()), 0.999f);  // its area lies flat again
}

TEST(Marbles, AZeroStrengthShotLeavesTheShooterWhereItIsAndThePlayGoesOn) {
    MarblesGame game;
    const Vec3 at = game.shooterAt();
    const Vec3 press = at + Vec3{0.3f, -0.25f, 0.0f};
    test::touch(game.scene, TouchPhase::Began, test::screenOf(game.scene, press));
    test::touch(game.scene, TouchPhase::Moved, test::screenOf(game.scene, press + Vec3{0, 0, 1.0f}));
    // Returning to the pressed point brings the pull back to zero length after it had reached 1
    // unit, so no strength may linger from the earlier move.
    test::touch(game.scene, TouchPhase::Moved, test::screenOf(game.scene, press));
    test::touch(game.scene, TouchPhase::Ended, test::screenOf(game.scene, press));
    test::step(game.scene, 2);
    EXPECT_FLOAT_EQ(game.shooter->direction.x, 0.0f);
    // Even without strength the release counts as a shot, so the shooter must still pass through
    // the moving state and come to rest, or play would stall.
    EXPECT_FALSE(game.shooter->ballIsStatic);
    game.waitForRest();
    EXPECT_TRUE(game.shooter->ballIsStatic);
    EXPECT_NEAR(length(game.shooterAt() - at), 0.0f, 0.05f);
    EXPECT_EQ(game.manager->totalmarbles, 6);
}

TEST(Marbles, TheCountShowsOnlyMarblesLeftInsideAndKeepsTheOthers) {
    MarblesGame game;
    // Puts four marbles in a row outside the ring, at x from -2.4 to -0.6, which leaves 6 - 4 = 2
    // to count.
    for (int n = 1; n <= 4; ++n) game.marble(n).transform().setPosition({-3.0f + 0.6f * n, 0.75f, -4.0f});
    test::step(game.scene, 3);
    // Called directly to refresh the count without shooting and waiting for rest.
    game.shooter->enablecollider();
    EXPECT_EQ(game.manager->totalmarbles, 2);
    EXPECT_EQ(game.manager->marbleStatus->text, "2");
    // Marbles outside are left out of the count but stay children of the set.
    EXPECT_EQ(game.manager->greenmarbles->childCount(), 6);
}

TEST(Marbles, AnEmptyRingBringsAFreshSixHalfASecondLater) {
    MarblesGame game;
    // The handle, unlike a raw pointer, reads as null once the old set is destroyed.
    const Handle<SceneObject> first = game.manager->greenmarbles;
    for (int n = 1; n <= 6; ++n) game.marble(n).transform().setPosition({-3.0f + 0.8f * n, 0.75f, -4.2f});
    test::step(game.scene, 3);
    game.shooter->enablecollider();
    EXPECT_EQ(game.manager->totalmarbles, 0);
    EXPECT_TRUE(game.manager->clearedReward->activeSelf());
    test::step(game.scene, 1);
    EXPECT_EQ(first.get(), nullptr);
    // With the single frame before it, this stays just short of the half second; the next 0.1 s
    // crosses it.
    test::run(game.scene, 0.45f);
    EXPECT_EQ(game.manager->totalmarbles, 0);
    test::run(game.scene, 0.1f);
    ASSERT_NE(game.manager->greenmarbles.get(), nullptr);
    EXPECT_EQ(game.manager->greenmarbles->childCount(), 6);
    EXPECT_EQ(game.manager->marbleStatus->text, "6");
}

// The player shoots straight up the board, harder each time, until a marble
// leaves the ring.
TEST(Marbles, AMarbleKnockedOutThroughTheDriver) {
    MarblesGame game;
    test::SceneDriver driver(game.scene);
    // Stops at the first shot that changes the count, or after four. The pull grows by 40 pixels
    // each time: 400, 440, 480, 520.
    for (int shot = 0; shot < 4 && driver.get("GameManagerMarbles", "totalmarbles") == 6; ++shot) {
        const Vec2 from = test::screenOf(game.shooter->object());
        const Vec2 to = from + Vec2{20.0f, -400.0f - 40.0f * static_cast<float>(shot)};
        driver.ok({{"cmd", "swipe"}, {"from", {from.x, from.y}}, {"to", {to.x, to.y}}, {"seconds", 0.25}});
        // The shot must be under way before the wait below, which would otherwise be met at once
        // by a shooter still at rest.
        driver.step(10);
        EXPECT_EQ(driver.get("BallControl", "ballIsStatic"), false);
        driver.ok({{"cmd", "wait"}, {"component", "BallControl"}, {"field", "ballIsStatic"}, {"equals", true}, {"seconds", 12}});
    }
    const int inside = driver.get("GameManagerMarbles", "totalmarbles").get<int>();
    EXPECT_LT(inside, 6);
    // An empty ring would bring in a new set and put the count back to 6, so some marbles have to
    // remain for the comparison with the label to mean anything.
    EXPECT_GT(inside, 0);
    EXPECT_EQ(driver.get("Text", "text", std::string(kCopy) + "/Canvas/HUD/Status Panel/marbleStatus"), std::to_string(inside));
}

}  // namespace
}  // namespace tb
