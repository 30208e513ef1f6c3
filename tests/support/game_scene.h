#pragma once
// A game's template spawned on its own in a scene of a phone's screen size,
// with the automation driver over it: for scenarios that tap, swipe, step
// and read the game as a player or a script would, without the hub.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/driver/driver.h"
#include "engine/render/camera.h"

namespace tb::test {

class GameScene {
public:
    explicit GameScene(int width = 1080, int height = 1920) {
        scene.screen().width = width;
        scene.screen().height = height;
    }

    // Spawns the game and runs its first frame (unless the test wants to
    // change the copy before its behaviours start).
    SceneObject& spawn(const Template& game, SettingsStore* settings = nullptr, bool runFirstFrame = true) {
        scene.services().settings = settings;
        SceneObject& copy = scene.spawn(game);
        DriverHost host;
        host.scene = &scene;
        host.settings = settings;
        driver = std::make_unique<Driver>(host);
        if (runFirstFrame) step();
        return copy;
    }
    // One request; a failed reply fails the test.
    Json send(Json request) {
        Json reply = driver->handle(request);
        EXPECT_TRUE(reply["ok"].get<bool>()) << request.dump() << " -> " << reply.dump();
        return reply;
    }
    void step(int frames = 1) { send({{"cmd", "step"}, {"frames", frames}}); }
    void seconds(double s) { send({{"cmd", "step"}, {"seconds", s}}); }
    // Where the main camera shows a world point, in pixels.
    Vec2 screenOf(Vec3 world) const {
        const Vec3 s = Camera::main(scene)->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Finger 0 set to `phase` at a screen point, then one frame.
    void finger(const char* phase, Vec2 at) {
        send({{"cmd", "touch"}, {"finger", 0}, {"phase", phase}, {"x", at.x}, {"y", at.y}});
        step();
    }
    void tap(Vec2 at) { send({{"cmd", "tap"}, {"x", at.x}, {"y", at.y}}); }
    void swipe(Vec2 from, Vec2 to, double secondsLong) {
        send({{"cmd", "swipe"}, {"from", {from.x, from.y}}, {"to", {to.x, to.y}}, {"seconds", secondsLong}});
    }
    bool activeSelf(const std::string& path) {
        return send({{"cmd", "find"}, {"path", path}})["object"]["active"].get<bool>();
    }

    Scene scene;
    std::unique_ptr<Driver> driver;
};

}  // namespace tb::test
