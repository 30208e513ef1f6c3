// Magnets: the pair force, the field on the nails, the pole button and
// "startmode", and the magnet led by the finger with its sounds and buttons.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "games/toys/magnets/magnet.h"
#include "games/toys/magnets/magnet_world.h"
#include "games/toys/magnets/movemagnet.h"
#include "games/toys/magnets/template.h"
#include "platform/settings_store.h"
#include "tests/support/game_scene.h"

namespace tb {
namespace {

// Spawns the toy into a test scene with an in-memory settings store, then drives it by direct
// calls on the world, by commands sent to the scene and by finger phases. SetUp finds the world
// and the finger follower, and reaches the magnet through the world; the tests share these raw
// pointers. A fatal assertion in SetUp keeps the test body from running on null ones. Tests that
// need only a nail or two first thin out the scene, since other active magnets could disturb the
// numbers.
class MagnetsTest : public ::testing::Test, public test::GameScene {
protected:
    void SetUp() override {
        // Stored as 1 before the spawn, so that a later reading of 0 proves the start itself wrote
        // the value.
        settings.setInt("startmode", 1);
        spawn(magnetsTemplate("Game 27 Magnets"), &settings);
        world = scene.findFirst<MagnetWorld>();
        follow = scene.findFirst<movemagnet>();
        ASSERT_NE(world, nullptr);
        ASSERT_NE(follow, nullptr);
        player = world->magnet->get<Magnet>();
    }
    // Skips entry 0 of the list, so nail(0) is entry 1; at() throws when the index runs past the
    // end.
    Magnet& nail(int index) const { return *world->magnets.at(static_cast<std::size_t>(index) + 1); }
    bool buttonsShown() const {
        // One hidden button is enough for false, so a false result does not prove that all are
        // hidden. An empty list gives true.
        for (const Handle<SceneObject>& b : follow->buttons)
            if (!b->activeSelf()) return false;
        return true;
    }
    // Every nail but the first two parked far apart in the corners, the
    // magnet out of reach.
    void clearTheTray() {
        // Switches the objects off instead of moving them. The bound is one below the size because
        // nail() adds one: with 10 entries, i runs from 2 to 8 and reaches entries 3 to 9.
        for (int i = 2; i < static_cast<int>(world->magnets.size()) - 1; ++i) nail(i).object().setActive(false);
        player->object().setActive(false);
    }

    MemorySettingsStore settings;
    MagnetWorld* world = nullptr;
    movemagnet* follow = nullptr;
    Magnet* player = nullptr;
};

TEST_F(MagnetsTest, ThePairForcePullsOppositePolesAndPushesEqualOnesFallingWithDistance) {
    Magnet& a = nail(0);
    Magnet& b = nail(1);
    a.transform().setPosition({0.0f, 0.12f, 0.0f});
    b.transform().setPosition({2.0f, 0.12f, 0.0f});
    a.MagneticPole = "north";
    b.MagneticPole = "south";
    const Vec3 pull = world->CalculateGilbertForce(a, b);
    // The 2.0f is the distance between the two positions set above. The force falls with the plain
    // distance, not its square, so at 4 units the check below expects half.
    const float expected = world->Permeability * a.MagnetForce * b.MagnetForce / (12.566371f * 2.0f);
    EXPECT_NEAR(pull.x, expected, 1e-6f);
    EXPECT_NEAR(pull.z, 0.0f, 1e-6f);
    b.MagneticPole = "north";
    EXPECT_NEAR(world->CalculateGilbertForce(a, b).x, -expected, 1e-6f);
    b.transform().setPosition({4.0f, 0.12f, 0.0f});
    EXPECT_NEAR(world->CalculateGilbertForce(a, b).x, -expected / 2.0f, 1e-6f);
    // At zero distance there is no direction and the division would blow up, so the result must be
    // exactly zero.
    b.transform().setPosition(a.transform().position());
    EXPECT_EQ(world->CalculateGilbertForce(a, b), Vec3{});
}

TEST_F(MagnetsTest, NailsUnderOneParentLeaveEachOtherAlone) {
    clearTheTray();
    nail(0).MagneticPole = "south";  // opposite poles, strong enough, close: they would pull
    nail(0).MagnetForce = nail(1).MagnetForce = 20.0f;
    nail(0).transform().setPosition({-1.0f, 0.12f, 0.0f});
    nail(1).transform().setPosition({1.0f, 0.12f, 0.0f});
    send({{"cmd", "step"}, {"seconds", 0.5}});
    EXPECT_NEAR(nail(0).transform().position().x, -1.0f, 1e-3f);
    EXPECT_NEAR(nail(1).transform().position().x, 1.0f, 1e-3f);
}

TEST_F(MagnetsTest, ANailRightAtTheMagnetFeelsAtMostMaxForce) {
    clearTheTray();
    player->object().setActive(true);
    world->MaxForce = 2.0f;
    nail(0).transform().setPosition({0.01f, 0.12f, 0.0f});
    nail(0).transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    // Starting from rest makes the speed after one step the work of that step alone.
    nail(0).body->setVelocity({});
    player->transform().setPosition({0.0f, 0.5f, 0.0f});
    scene.frame(0.02f);  // one physics step
    const float speed = length(nail(0).body->velocity());
    EXPECT_GT(speed, 0.0f);
    // Speed gained is force / mass x time: with MaxForce 2 and a 0.02 s step, at most 0.04 / mass.
    // The small addition allows for float rounding.
    EXPECT_LE(speed, world->MaxForce / nail(0).body->mass * 0.02f + 1e-4f);
}

TEST_F(MagnetsTest, ThePoleButtonFlipsTheMagnetAndStartmode) {
    EXPECT_EQ(settings.getInt("startmode"), 0);  // north at every start
    EXPECT_EQ(player->MagneticPole, "north");
    send({{"cmd", "click"}, {"path", "Game 27 Magnets(Clone)/Canvas/PoleButton"}});
    EXPECT_EQ(settings.getInt("startmode"), 1);
    EXPECT_EQ(player->MagneticPole, "south");
    Animator& look = *world->magnet->get<Animator>();
    EXPECT_TRUE(look.enabled());
    EXPECT_TRUE(look.getBool("minus"));
    EXPECT_FALSE(look.getBool("plus"));
    world->buttonclicked();
    EXPECT_EQ(settings.getInt("startmode"), 0);
    EXPECT_EQ(player->MagneticPole, "north");
    EXPECT_TRUE(look.getBool("plus"));
    // A value other than 0 or 1 must leave both the setting and the pole as they were.
    settings.setInt("startmode", 7);
    world->buttonclicked();
    EXPECT_EQ(settings.getInt("startmode"), 7);
    EXPECT_EQ(player->MagneticPole, "north");
}

TEST_F(MagnetsTest, TheMagnetFollowsTheFingerInsideTheTrayAtItsHeight) {
    struct Case {
        Vec2 screen;
        float x, z;
    };
    // A tall phone, whose screen shows the tray's whole length and more.
    scene.screen().height = 2340;
    Camera::fitMainCameraToWidth(scene, 2.0f * world->sr->worldBounds().extents.x);
    // The touches lie 5 pixels or less from the screen's edges, while the expected positions are
    // the tray limits, so exact equality shows that the magnet is clamped.
    const Case corners[] = {{{0, 5}, -4.25f, -8.5f}, {{1079, 2335}, 4.25f, 8.5f}, {{1079, 5}, 4.25f, -8.5f}};
    for (const Case& c : corners) {
        finger("began", c.screen);
        const Vec3 at = player->transform().position();
        EXPECT_FLOAT_EQ(at.x, c.x);
        EXPECT_FLOAT_EQ(at.y, 0.5f);
        EXPECT_FLOAT_EQ(at.z, c.z);
        finger("ended", c.screen);
    }
}

TEST_F(MagnetsTest, MovingPlaysThePolesSoundHoldingStillStopsItAndEveryReleaseBringsTheButtonsBack) {
    finger("began", {540, 900});
    finger("moved", {560, 960});
    EXPECT_FALSE(buttonsShown());
    EXPECT_TRUE(follow->nailrepulsion->isPlaying());  // north pushes
    EXPECT_FALSE(follow->nailattraction->isPlaying());
    finger("stationary", {560, 960});
    EXPECT_FALSE(follow->nailrepulsion->isPlaying());
    finger("ended", {560, 960});
    EXPECT_TRUE(buttonsShown());

    world->buttonclicked();
    // Releases in each of six frames in a row: frames without a physics step among them.
    for (int offset = 0; offset < 6; ++offset) {
        SCOPED_TRACE(offset);
        finger("began", {300, 700});
        // Shifts the release by one more move each round: offset 2 first moves to x 310 and 320,
        // then to the common last point.
        for (int i = 0; i < offset; ++i) finger("moved", {300.0f + 10.0f * static_cast<float>(i + 1), 700});
        finger("moved", {500, 800});
        EXPECT_TRUE(follow->nailattraction->isPlaying());
        EXPECT_FALSE(buttonsShown());
        finger("ended", {500, 800});
        EXPECT_TRUE(buttonsShown());
        EXPECT_FALSE(follow->nailattraction->isPlaying());
    }
}

}  // namespace
}  // namespace tb
