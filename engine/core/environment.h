#pragma once
// World settings that the physics, audio and render modules read and that
// games change (gravity, ambient light, the sky, global audio).
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace tb {

struct Environment {
    static constexpr Vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};
    static constexpr Vec2 kDefaultGravity2D{0.0f, -9.81f};

    Vec3 gravity = kDefaultGravity;
    Vec2 gravity2d = kDefaultGravity2D;
    Color ambient{0.35f, 0.35f, 0.4f, 1.0f};
    std::string sky;            // name of the sky the cameras clear to ("" = none)
    bool audioPaused = false;   // global audio pause
    float volume = 1.0f;        // global audio volume, 0..1
    int drawCalls = 0;          // draw calls of the last rendered frame
};

}  // namespace tb
