// Keeping an angle in view up and across a perspective camera's screen.
#include <gtest/gtest.h>

#include <cmath>

#include "common/behaviours/keep_in_view.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace tb::test {
namespace {

// The horizontal angle a vertical field of view shows on a screen of `aspect`.
float across(float verticalDegrees, float aspect) {
    return 2.0f * std::atan(std::tan(verticalDegrees * 0.5f * 0.017453292f) * aspect) * 57.29578f;
}

TEST(KeepInView, EachScreenShapeSeesAtLeastBothAngles) {
    Scene scene;
    SceneObject& o = scene.createObject("Camera");
    Camera& camera = o.add<Camera>();
    KeepInView& keep = o.add<KeepInView>();
    keep.verticalFieldOfView = 40.0f;
    keep.horizontalFieldOfView = 30.0f;
    const struct {
        int width, height;
        bool acrossDecides;  // the horizontal angle sets the field of view
    } screens[] = {{1080, 1920, true}, {1080, 2340, true}, {1536, 2048, false}, {1920, 1080, false}};
    for (const auto& s : screens) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        scene.screen().width = s.width;
        scene.screen().height = s.height;
        scene.frame(1.0f / 60.0f);
        const float aspect = static_cast<float>(s.width) / static_cast<float>(s.height);
        EXPECT_GE(camera.fieldOfView, 40.0f - 1e-3f);
        EXPECT_GE(across(camera.fieldOfView, aspect), 30.0f - 1e-3f);
        if (s.acrossDecides) {
            EXPECT_NEAR(across(camera.fieldOfView, aspect), 30.0f, 1e-2f);
        } else {
            EXPECT_FLOAT_EQ(camera.fieldOfView, 40.0f);
        }
    }
    EXPECT_FLOAT_EQ(keep.fieldOfViewFor(0.0f), 40.0f);  // no screen yet
}

}  // namespace
}  // namespace tb::test
