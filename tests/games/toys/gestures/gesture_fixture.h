#pragma once
// A scene for the touch gesture components: an orthographic main camera at
// z = -10 looking along +Z, 10 units tall on the 1080x1920 screen (192 pixels
// a unit, the screen centre on the world origin) and unit boxes to touch;
// fingers are driven one frame at a time with tests/support/game_scene.h.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "tests/support/game_scene.h"

namespace tb::test {

inline constexpr float kPixelsPerUnit = 192.0f;
inline const Vec2 kCentre{540.0f, 960.0f};  // the world origin on screen
inline const Vec2 kAway{100.0f, 100.0f};    // far from any box near the origin

struct GestureWorld {
    Scene scene;
    Camera* camera = nullptr;
    std::vector<std::string> log;

    GestureWorld() {
        SceneObject& eye = scene.createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.transform().setPosition({0.0f, 0.0f, -10.0f});
        camera = &eye.add<Camera>();
        camera->orthographic = true;
    }

    // A unit box at `at` carrying component T.
    template <class T>
    T& touchable(const std::string& name, Vec3 at = {}) {
        SceneObject& o = scene.createObject(name);
        o.transform().setPosition(at);
        o.add<BoxCollider>(Vec3{1.0f, 1.0f, 1.0f});
        return o.add<T>();
    }

};

// Writes every event of a component that raises all of them into `log`.
template <class Gesture>
void logEveryEvent(Gesture& g, std::vector<std::string>& log) {
    auto write = [&log](const char* name) { return [&log, name](const auto&) { log.push_back(name); }; };
    g.onFirstEnter.addListener(write("firstEnter"));
    g.onEnter.addListener(write("enter"));
    g.onExit.addListener(write("exit"));
    g.onPress.addListener(write("press"));
    g.onKeep.addListener(write("keep"));
    g.onBeginDrag.addListener(write("beginDrag"));
    g.onDrag.addListener(write("drag"));
    g.onRelease.addListener(write("release"));
    g.onTap.addListener(write("tap"));
    g.onDoubleTap.addListener(write("doubleTap"));
    g.onSwipe.addListener(write("swipe"));
}

inline void expectNear(Vec3 actual, Vec3 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace tb::test
