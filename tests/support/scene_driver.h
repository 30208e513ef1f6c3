#pragma once
// The automation driver over a game scene of its own (no hub), as a script
// would use it: the scene's settings and device services answer the
// `settings` and `platform` commands, `events` reads the analytics given,
// and `find` gives screen points through the scene's main camera.
// Every reply must be ok, or the test fails.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/driver/driver.h"
#include "engine/math/vec.h"
#include "platform/analytics_log.h"

namespace tb::test {

class SceneDriver {
public:
    explicit SceneDriver(Scene& scene, RecordingAnalytics* events = nullptr) : driver_(host(scene, events)) {}

    Json ok(const Json& request) {
        Json reply = driver_.handle(request);
        EXPECT_EQ(reply["ok"], true) << request.dump() << " -> " << reply.dump();
        return reply;
    }
    Json ok(std::string_view line) { return ok(Json::parse(line)); }

    void step(int frames = 1) { ok({{"cmd", "step"}, {"frames", frames}}); }
    void seconds(double s) { ok({{"cmd", "step"}, {"seconds", s}}); }
    // Sets a finger for the next frame, at screen pixels.
    void touch(int finger, const std::string& phase, Vec2 at) {
        ok({{"cmd", "touch"}, {"finger", finger}, {"phase", phase}, {"x", at.x}, {"y", at.y}});
    }
    // A press and a release over two frames.
    void tap(Vec2 at) { ok({{"cmd", "tap"}, {"x", at.x}, {"y", at.y}}); }
    // A field of the first live `component`, or of the one at `path`.
    Json get(const std::string& component, const std::string& field, const std::string& path = "") {
        Json request = {{"cmd", "get"}, {"field", field}};
        if (!component.empty()) request["component"] = component;
        if (!path.empty()) request["path"] = path;
        return ok(request)["value"];
    }

private:
    static DriverHost host(Scene& scene, RecordingAnalytics* events) {
        DriverHost h;
        h.scene = &scene;
        h.settings = scene.services().settings;
        h.device = scene.services().device;
        h.analytics = events;
        // `find` reports where an object shows through the scene's main camera.
        h.worldToScreen = [&scene](Vec3 world) -> std::optional<Vec2> {
            const CameraView* camera = mainCamera(scene);
            if (!camera) return std::nullopt;
            const Vec3 s = camera->worldToScreenPoint(world);
            return Vec2{s.x, s.y};
        };
        return h;
    }

    Driver driver_;
};

}  // namespace tb::test
