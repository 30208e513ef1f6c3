// The stage camera and the width fit: the view opens on narrow screens
// only, perspective or orthographic.
#include <gtest/gtest.h>

#include <cmath>

#include "common/behaviours/camera_width_fit.h"
#include "common/staging/stage.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"

namespace tb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Half the world width the camera sees across at `distance`.
float halfWidthSeen(const Camera& camera, float distance) {
    // The field of view is vertical and in degrees: the tangent of its half gives half the height
    // seen, and the aspect turns that into half the width.
    return distance * std::tan(camera.fieldOfView * 0.5f * kPi / 180.0f) * camera.aspect();
}

TEST(StageCameraTest, NarrowScreensSeeTheWholeWidthAndWideOnesKeepTheirView) {
    struct Case {
        int width, height;
        bool opened;
    };
    // At 40 degrees and distance 20, half the height seen is about 7.28. The aspects 0.5625,
    // 0.4615 and 0.75 make half widths of about 4.09, 3.36 and 5.46, so only the middle screen
    // falls short of the 4 needed and must open.
    for (const Case& c : {Case{1080, 1920, false}, Case{1080, 2340, true}, Case{1536, 2048, false}}) {
        Scene scene;
        scene.screen().width = c.width;
        scene.screen().height = c.height;
        SceneObject& root = scene.createObject("Game");
        StageView view;
        view.at = {0.0f, 0.0f, -20.0f};
        view.lookAt = {0.0f, 0.0f, 0.0f};
        view.fieldOfView = 40.0f;
        view.fitWidth = 8.0f;
        Camera& camera = addStageCamera(root, view);
        scene.frame(kFrame);
        EXPECT_EQ(camera.object().tag(), "MainCamera");
        EXPECT_GE(halfWidthSeen(camera, 20.0f), 4.0f - 1e-3f) << c.width << "x" << c.height;
        if (c.opened)
            EXPECT_GT(camera.fieldOfView, 40.0f) << c.width << "x" << c.height;
        else
            EXPECT_FLOAT_EQ(camera.fieldOfView, 40.0f) << c.width << "x" << c.height;
    }
}

TEST(StageCameraTest, ABadWidthOrDistanceKeepsTheSceneView) {
    Scene scene;
    CameraWidthFit& fit = scene.createObject("Camera").add<CameraWidthFit>();
    fit.minFieldOfView = 35.0f;
    fit.width = 0.0f;
    EXPECT_FLOAT_EQ(fit.fieldOfViewFor(0.5f), 35.0f);
    fit.width = 10.0f;
    fit.distance = -1.0f;
    EXPECT_FLOAT_EQ(fit.fieldOfViewFor(0.5f), 35.0f);
    fit.distance = 10.0f;
    EXPECT_FLOAT_EQ(fit.fieldOfViewFor(0.0f), 35.0f);
    // A sliver of a screen would need an angle close to 180 degrees, where the tangent runs away,
    // so the result is capped.
    EXPECT_LE(fit.fieldOfViewFor(1e-6f), 170.0f);
}

TEST(StageCameraTest, AnOrthographicCameraGrowsOnNarrowScreensOnly) {
    Scene scene;
    CameraWidthFit& fit = scene.createObject("Camera").add<CameraWidthFit>();
    fit.width = 10.0f;
    fit.minOrthographicSize = 8.0f;
    // Half the width, 5, over the aspect 9/16 is about 8.89, more than the least size of 8. At 3/4
    // it is only 6.67, so 8 stands.
    EXPECT_NEAR(fit.orthographicSizeFor(9.0f / 16.0f), 5.0f * 16.0f / 9.0f, 1e-4f);
    EXPECT_FLOAT_EQ(fit.orthographicSizeFor(3.0f / 4.0f), 8.0f);
    // An aspect of zero cannot be divided by, so the least size is the answer.
    EXPECT_FLOAT_EQ(fit.orthographicSizeFor(0.0f), 8.0f);
}

}  // namespace
}  // namespace tb
