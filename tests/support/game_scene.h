#pragma once
// Drives a game's scene of its own (no hub) as the headless app does:
// whole 1/60 s frames, fingers at screen pixels (origin at the bottom
// left), world points seen through the scene's main camera. The free
// functions work the scene directly; GameScene holds a scene of a phone's
// size with the automation driver over it, for scenarios that tap, swipe,
// step and read a game as a script would.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/driver/driver.h"
#include "engine/input/input.h"
#include "engine/math/vec.h"

namespace tb::test {

inline constexpr float kFrame = 1.0f / 60.0f;

// Runs `frames` frames.
inline void step(Scene& scene, int frames = 1) {
    for (int i = 0; i < frames; ++i) scene.frame(kFrame);
}
// Runs `seconds` of frames, to the nearest whole frame.
inline void run(Scene& scene, float seconds) { step(scene, static_cast<int>(std::lround(seconds * 60.0f))); }

// Where `world` shows on the screen under the main camera.
inline Vec2 screenOf(const Scene& scene, Vec3 world) {
    const CameraView* camera = mainCamera(scene);
    if (!camera) return {};
    const Vec3 s = camera->worldToScreenPoint(world);
    return {s.x, s.y};
}
inline Vec2 screenOf(const SceneObject& object) { return screenOf(object.scene(), object.transform().position()); }

// Finger `id` in `phase` at `at` for one frame.
inline void touch(Scene& scene, TouchPhase phase, Vec2 at, int id = 0) {
    scene.input().setFinger(id, phase, at);
    scene.frame(kFrame);
}
// A press and a release at `at` over two frames.
inline void tap(Scene& scene, Vec2 at, int id = 0) {
    touch(scene, TouchPhase::Began, at, id);
    touch(scene, TouchPhase::Ended, at, id);
}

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
    Vec2 screenOf(Vec3 world) const { return test::screenOf(scene, world); }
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
