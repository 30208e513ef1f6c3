// Leaving the picture spin by every way out while a finger is turning a
// ring: in the frame the game goes, the ring turns no more.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "games/puzzle/photospin/photo_spin_manager.h"
#include "games/puzzle/photospin/sprite_rotator.h"
#include "tests/support/game_app.h"

namespace tb {
namespace {

// Notes the watched ring's angle after every behaviour's update, in the
// very frame its game is removed.
class RingWatcher : public Behaviour {
public:
    inline static Handle<SceneObject> ring;
    inline static float lastAngle = 0.0f;
    void lateUpdate() override {
        if (SceneObject* r = ring.get()) lastAngle = r->transform().localEulerAngles().z;
    }
};

struct WayOut {
    const char* name;
    std::function<void(test::HubApp&)> leave;
};

class PhotoSpinLeaving : public ::testing::TestWithParam<int> {};

TEST_P(PhotoSpinLeaving, TheTurningRingStopsInTheFrameTheGameGoes) {
    const WayOut ways[] = {
        {"back button", [](test::HubApp& app) { app.call("BackFunction"); }},
        {"next game", [](test::HubApp& app) { app.call("NextGameBtn"); }},
        {"random game", [](test::HubApp& app) { app.call("randomfunctionIngames"); }},
        {"back key", [](test::HubApp& app) { app.send({{"cmd", "key"}, {"name", "back"}}); }},
    };
    const WayOut& way = ways[GetParam()];
    SCOPED_TRACE(way.name);
    test::TempFolder temp;
    test::HubApp app(temp.path());
    ASSERT_TRUE(app.runToStartPanel());
    ASSERT_TRUE(app.click("Canvas/StartPanel/PlayButton"));
    app.launch(28, 2);
    ASSERT_EQ(app.currentGame(), "Game 28 Photo Spin(Clone)");
    PhotoSpinManager& manager = *PhotoSpinManager::instance;
    manager.selectSprite(4);  // the hub finds another ring first: the first picture's
    app.step();
    SceneObject& ring = manager.selectedSprite->child(0);
    app.app().scene().createObject("Watcher").add<RingWatcher>();
    RingWatcher::ring = ring;

    const Camera& camera = *Camera::main(app.app().scene());
    auto onRing = [&](float degrees) {
        const float a = degrees * 3.14159265f / 180.0f;
        const Vec3 s = camera.worldToScreenPoint(ring.transform().position() + Vec3{-std::sin(a), std::cos(a), 0} * 3.5f);
        return Json::array({s.x, s.y});
    };
    auto touch = [&](const char* phase, float degrees) { app.touch(0, phase, onRing(degrees)); };
    touch("began", 20.0f);
    app.step();
    touch("moved", 40.0f);
    app.step();
    ASSERT_TRUE(ring.get<SpriteRotator>()->dragging);
    const float before = ring.transform().localEulerAngles().z;
    RingWatcher::lastAngle = before;

    touch("moved", 80.0f);  // the finger goes on turning as the game is left
    const Json lift = onRing(80.0f);
    way.leave(app);
    app.step();
    EXPECT_FLOAT_EQ(RingWatcher::lastAngle, before);
    app.step();
    EXPECT_NE(app.currentGame(), "Game 28 Photo Spin(Clone)");
    EXPECT_FALSE(RingWatcher::ring);
    app.touch(0, "ended", lift);
    app.step();
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, PhotoSpinLeaving, ::testing::Range(0, 4));

}  // namespace
}  // namespace tb
