/*
 * Wraps a Scene whose ad and consent SDKs follow a script, and lets a test advance time, look at
 * objects by path and press buttons. The SDKs go in at construction, before the first frame runs.
 */
#pragma once
// A bare scene with scripted SDKs, stepped in frames of 1/60 s.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "services/ads/scripted_sdks.h"

namespace tb::test {

class SdkScene {
public:
    explicit SdkScene(const SdkScript& script = {}) { installScriptedSdks(scene, script); }

    // Rounds to the nearest whole frame: 0.05 s gives 3.5, cut to 3 frames.
    void seconds(double s) {
        for (int i = 0, n = static_cast<int>(s * 60.0 + 0.5); i < n; ++i) scene.frame(1.0f / 60.0f);
    }
    void frame() { scene.frame(1.0f / 60.0f); }
    bool shown(const std::string& path) const {
        // A missing object and one under an inactive parent both count as not shown.
        const SceneObject* o = scene.findPath(path);
        return o && o->activeInHierarchy();
    }
    void click(const std::string& path) {
        SceneObject* o = scene.findPath(path);
        // A failed assert leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(o) << path;
        o->get<Button>()->click();
    }
    static int count(const std::vector<std::string>& log, const std::string& line) {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }

    Scene scene;
};

}  // namespace tb::test
