#pragma once
// Drives a game's scene of its own (no hub, no driver) as the headless app
// does: whole 1/60 s frames, fingers at screen pixels (origin at the bottom
// left), world points seen through the scene's main camera.
#include <cmath>

#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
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

}  // namespace tb::test
