#pragma once
// Flicks for the throwing games' tests: the finger goes down at one screen
// point, moves there in even steps, one a frame, and lifts. Through the
// driver (the whole app) or straight on a scene of the game's own.
#include <string>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/math/vec.h"
#include "tests/support/game_app.h"

namespace tb::test {

// Where the driver sees a scene object on the screen.
inline Vec2 screenOf(HubApp& app, const std::string& path) {
    const Json at = app.find(path)["object"]["screen"];
    return {at[0].get<float>(), at[1].get<float>()};
}

inline void flick(HubApp& app, Vec2 from, Vec2 to, int frames = 5) {
    auto touch = [&app](const char* phase, Vec2 at) {
        app.send({{"cmd", "touch"}, {"finger", 0}, {"phase", phase}, {"x", at.x}, {"y", at.y}});
        app.step();
    };
    touch("began", from);
    for (int i = 1; i <= frames; ++i) touch("moved", from + (to - from) * (static_cast<float>(i) / frames));
    touch("ended", to);
}

inline void flick(Scene& scene, Vec2 from, Vec2 to, int frames = 5) {
    constexpr float kFrame = 1.0f / 60.0f;
    auto touch = [&scene](TouchPhase phase, Vec2 at) {
        scene.input().setFinger(0, phase, at);
        scene.frame(kFrame);
    };
    touch(TouchPhase::Began, from);
    for (int i = 1; i <= frames; ++i) touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / frames));
    touch(TouchPhase::Ended, to);
}

}  // namespace tb::test
