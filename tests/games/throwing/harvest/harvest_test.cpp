// Crop harvest: the driving rules, the harvester led by a held finger,
// crops cut on the way, fields replaced, and touches on the interface or
// during the start block.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics3d/rigidbody.h"
#include "games/throwing/harvest/harvestor.h"
#include "games/throwing/harvest/path_agent.h"
#include "games/throwing/harvest/rules/drive.h"
#include "games/throwing/harvest/template.h"
#include "tests/support/game_app.h"
#include "tests/support/game_scene.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_host.h"

namespace tb {
namespace {

using harvest::DriveSettings;
using harvest::DriveState;
using harvest::GroundPoint;
using harvest::WalkableArea;

const WalkableArea kArea{-5.0f, 5.0f, -5.0f, 5.0f};

DriveState driveFor(DriveState s, GroundPoint to, float seconds, bool driving = true) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
        s = harvest::drive(s, to, driving, kArea, {}, 1.0f / 60.0f);
    return s;
}
float distance(GroundPoint a, GroundPoint b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(HarvestDriving, ReachesTheDestinationAndStopsThere) {
    const DriveState end = driveFor({}, {3.0f, -4.0f}, 6.0f);
    EXPECT_LE(distance(end.position, {3.0f, -4.0f}), DriveSettings{}.stoppingDistance + 1e-3f);
    EXPECT_NEAR(end.speed, 0.0f, 1e-3f);
}

TEST(HarvestDriving, TurnsAtItsRateKeepsToTheAreaAndBrakesWhenStopped) {
    const DriveSettings settings;
    // Straight behind it: one step turns it by at most its rate.
    const DriveState turned = harvest::drive({}, {0.0f, -3.0f}, true, kArea, settings, 0.1f);
    EXPECT_NEAR(std::fabs(turned.heading), settings.angularSpeed * 0.1f, 1e-3f);
    // A destination off the area: it ends at the area's edge.
    const DriveState edge = driveFor({}, {20.0f, 0.0f}, 6.0f);
    EXPECT_NEAR(edge.position.x, 5.0f, settings.stoppingDistance + 1e-3f);
    EXPECT_TRUE(kArea.contains(edge.position));
    // Stopped half-way, it brakes to a halt near where it was.
    DriveState moving = driveFor({}, {0.0f, 5.0f}, 0.6f);
    ASSERT_GT(moving.speed, 1.0f);
    const DriveState halted = driveFor(moving, {0.0f, 5.0f}, 2.0f, false);
    EXPECT_NEAR(halted.speed, 0.0f, 1e-4f);
    EXPECT_LT(halted.position.z - moving.position.z, 1.5f);
    // No time, no change.
    const DriveState same = harvest::drive(moving, {0.0f, 5.0f}, true, kArea, settings, 0.0f);
    EXPECT_EQ(same.position.z, moving.position.z);
}

class HarvestTest : public ::testing::Test, public test::GameScene {
protected:
    void SetUp() override {
        copy = &spawn(cropHarvestTemplate("Game 20 Crop Harvest"));
        harvester = scene.findFirst<Harvestor>();
        ASSERT_NE(harvester, nullptr);
        agent = harvester->agent.get();
        ASSERT_NE(agent, nullptr);
    }
    void finger(const char* phase, Vec3 world) { GameScene::finger(phase, screenOf(world)); }
    bool engineOn() const { return harvester->harvestingSound->object().activeSelf(); }
    bool kinematic() const { return harvester->object().get<Rigidbody>()->isKinematic; }
    int cropsLeft() const { return static_cast<int>(scene.findAllWithTag("crop").size()); }

    test::TestHost host{scene, 1};
    SceneObject* copy = nullptr;
    Harvestor* harvester = nullptr;
    PathAgent* agent = nullptr;
};

TEST_F(HarvestTest, AHeldFingerDrivesItThroughTheCropsWhichAreCut) {
    ASSERT_EQ(cropsLeft(), 80);
    EXPECT_FALSE(harvester->finished);
    EXPECT_TRUE(kinematic());
    const Vec3 start = harvester->transform().position();
    finger("began", {0.0f, 0.0f, 6.0f});
    EXPECT_TRUE(engineOn());
    EXPECT_FALSE(kinematic());
    EXPECT_FALSE(agent->isStopped);
    EXPECT_NEAR(agent->destination.z, 6.0f, 0.05f);
    bool cutting = false;
    for (int i = 0; i < 150; ++i) {
        finger("stationary", {0.0f, 0.0f, 6.0f});
        cutting = cutting || std::fabs(harvester->harvestingSound->pitch - Harvestor::kCuttingPitch) < 1e-4f;
    }
    EXPECT_TRUE(cutting);
    EXPECT_GT(harvester->transform().position().z, start.z + 5.0f);
    EXPECT_LT(cropsLeft(), 80 - 10);  // a lane two or three crops wide
    finger("ended", {0.0f, 0.0f, 6.0f});
    EXPECT_TRUE(agent->isStopped);
    EXPECT_FALSE(engineOn());
    EXPECT_TRUE(kinematic());
    // Once it has braked and every crop being cut is gone, the engine is back on its driving note.
    send({{"cmd", "step"}, {"seconds", 1.0}});
    EXPECT_EQ(harvester->cropsBeingCut, 0);
    EXPECT_FLOAT_EQ(harvester->harvestingSound->pitch, 1.0f);
    const Vec3 parked = harvester->transform().position();
    send({{"cmd", "step"}, {"seconds", 1.0}});
    EXPECT_LT(length(harvester->transform().position() - parked), 1.0f);  // braked, not driving on
}

TEST_F(HarvestTest, ABareFieldIsClearedAndANewOneGrowsEvenWhileTouchesAreBlocked) {
    harvester->finished = true;  // as after an interstitial
    const Handle<SceneObject> old = harvester->c;
    for (SceneObject* crop : scene.findAllWithTag("crop")) crop->setActive(false);
    send({{"cmd", "step"}, {"seconds", 1.05}});
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_TRUE(harvester->check);
    send({{"cmd", "step"}, {"seconds", 1.0}});
    EXPECT_FALSE(harvester->check);
    ASSERT_NE(harvester->c.get(), nullptr);
    EXPECT_EQ(harvester->c->parent(), copy);
    EXPECT_EQ(cropsLeft(), 80);
    // Still blocked: a held finger drives nowhere.
    finger("began", {0.0f, 0.0f, 6.0f});
    EXPECT_FALSE(agent->hasDestination);
    EXPECT_FALSE(engineOn());
}

TEST(HarvestStart, AfterAnInterstitialTouchesWaitForTheBlockToEnd) {
    Scene scene;
    test::TestHost host(scene, 0);
    scene.spawn(cropHarvestTemplate("Game 20 Crop Harvest"));
    scene.frame(1.0f / 60.0f);
    Harvestor* harvester = scene.findFirst<Harvestor>();
    ASSERT_NE(harvester, nullptr);
    EXPECT_TRUE(harvester->finished);
    for (int i = 0; i < 130; ++i) scene.frame(1.0f / 60.0f);
    EXPECT_FALSE(harvester->finished);
}

// A finger held on the control bar's button does not drive the harvester.
TEST(HarvestInTheHub, AFingerOnAButtonDrivesNothing) {
    test::TempFolder temp;
    test::HubApp app(temp.path());
    app.step();
    app.app().settings().setInt("Unlocked20", 1);
    app.call("LauchGame", {20});
    app.step(150);  // past any start block
    ASSERT_EQ(app.currentGame(), "Game 20 Crop Harvest(Clone)");
    const Json at = app.find("Canvas/ControlPanel/RandomButton")["object"]["screen"];
    ASSERT_TRUE(at.is_array()) << at.dump();
    app.send({{"cmd", "touch"}, {"finger", 0}, {"phase", "began"}, {"x", at[0]}, {"y", at[1]}});
    app.step(30);
    EXPECT_EQ(app.send({{"cmd", "get"}, {"component", "PathAgent"}, {"field", "hasDestination"}})["value"], false);
    EXPECT_FALSE(app.activeSelf("Game 20 Crop Harvest(Clone)/Harvestor/harvestingSound"));
    app.send({{"cmd", "touch"}, {"finger", 0}, {"phase", "canceled"}, {"x", at[0]}, {"y", at[1]}});
    app.step();
}

}  // namespace
}  // namespace tb
