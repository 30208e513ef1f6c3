#pragma once
// A scene with a camera tagged "MainCamera" at (0, 0, -10) looking along +Z,
// fingers placed by the world point they should touch, and frames of exactly
// one physics step.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace tb::test {

class DragScene : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    Scene scene;
    Camera* camera = nullptr;
    std::map<int, Vec2> lastScreen;  // where each finger was put last

    void makeCamera(bool orthographic) {
        SceneObject& o = scene.createObject("Main Camera");
        o.setTag("MainCamera");
        o.transform().setPosition({0, 0, -10});
        camera = &o.add<Camera>();
        camera->orthographic = orthographic;
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) scene.frame(kStep);
    }
    Vec2 screenOf(Vec3 world) const {
        const Vec3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Queues the finger for the next frame and runs that frame.
    void finger(int id, TouchPhase phase, Vec3 world) {
        lastScreen[id] = screenOf(world);
        ASSERT_TRUE(scene.input().setFinger(id, phase, lastScreen[id]));
        frames();
    }
    // Ended is reported for one frame; the frame after, the finger is gone.
    void lift(int id) {
        scene.input().setFinger(id, TouchPhase::Ended, lastScreen[id]);
        frames(2);
    }
};

}  // namespace tb::test
