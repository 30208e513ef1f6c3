/*
 * Checks how a camera maps points between world, viewport and screen, how it builds rays and
 * matrices, and how the main camera is found and fitted to a screen. The projection tests use a
 * rig with round numbers, so that expected pixels can be worked out by hand. The other tests build
 * their own scenes, because their results depend on the tag, the enabled state and the shape of
 * the screen. A fit uses the screen size at the time of the call, so the size is set first and the
 * fit is repeated after a change.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace tb {
namespace {

struct CameraRig {
    Scene scene;
    Camera* camera = nullptr;

    // The 200 x 100 screen has an aspect of 2. In perspective, a point 10 away sees a half height
    // of 10 and a half width of 20, so x = 20 lands on pixel 200. Both lens settings are filled in
    // and the flag picks the one that counts.
    explicit CameraRig(bool orthographic, Vec3 position = {}, Vec3 euler = {}) {
        scene.screen().width = 200;
        scene.screen().height = 100;
        SceneObject& o = scene.createObject("Main Camera");
        o.setTag("MainCamera");
        o.transform().setPosition(position);
        o.transform().setEulerAngles(euler);
        camera = &o.add<Camera>();
        camera->orthographic = orthographic;
        camera->fieldOfView = 90.0f;  // half height = distance
        // Half the visible height: 5 up and, with aspect 2, 10 to each side.
        camera->orthographicSize = 5.0f;
    }
};

struct ProjectionCase {
    const char* name;
    bool orthographic;
    Vec3 cameraPosition;
    Vec3 cameraEuler;
    Vec3 world;
    Vec3 screen;
};

TEST(CameraProjection, WorldAndScreenPointsMapBothWays) {
    // The z of a screen point is the depth along the view direction, not a pixel. In "turned to
    // +X" the camera's right is -Z, so the point is 10 ahead and 10 to the right: half of the half
    // width 20, or pixel 150. In "orthographic behind" the depth is 1 - 5 = -4, and the mapping
    // still holds.
    const ProjectionCase cases[] = {
        {"perspective centre", false, {}, {}, {0, 0, 10}, {100, 50, 10}},
        {"perspective right edge", false, {}, {}, {20, 0, 10}, {200, 50, 10}},
        {"perspective half up", false, {}, {}, {0, 5, 10}, {100, 75, 10}},
        {"perspective moved camera", false, {1, 2, -10}, {}, {1, 2, 0}, {100, 50, 10}},
        {"perspective turned to +X", false, {}, {0, 90, 0}, {10, 0, -10}, {150, 50, 10}},
        {"orthographic centre", true, {}, {}, {0, 0, 3}, {100, 50, 3}},
        {"orthographic top right", true, {}, {}, {10, 5, 3}, {200, 100, 3}},
        {"orthographic behind", true, {0, 0, 5}, {}, {-5, -2.5f, 1}, {50, 25, -4}},
    };
    for (const ProjectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRig rig(c.orthographic, c.cameraPosition, c.cameraEuler);
        EXPECT_TRUE(nearlyEqual(rig.camera->worldToScreenPoint(c.world), c.screen, 1e-3f));
        // The way back needs the depth in screen.z to choose one point along the pixel's ray.
        EXPECT_TRUE(nearlyEqual(rig.camera->screenToWorldPoint(c.screen), c.world, 1e-3f));
    }
}

TEST(CameraProjection, RaysStartOnTheNearPlane) {
    CameraRig perspective(false);
    const Ray centre = perspective.camera->screenPointToRay({100, 50});
    EXPECT_TRUE(nearlyEqual(centre.origin, {0, 0, 0.3f}));
    EXPECT_TRUE(nearlyEqual(centre.direction, {0, 0, 1}));
    // The top right corner is one half width and one half height off centre, which at distance 1
    // is 2 across and 1 up.
    const Ray corner = perspective.camera->screenPointToRay({200, 100});
    EXPECT_TRUE(nearlyEqual(corner.direction, normalized(Vec3{2, 1, 1})));

    CameraRig orthographic(true, {0, 0, -10});
    const Ray side = orthographic.camera->screenPointToRay({0, 100});
    // Pixel (0, 100) is the top left: x = -10, y = 5. The near plane at 0.3 moves the start from z
    // = -10 to -9.7.
    EXPECT_TRUE(nearlyEqual(side.origin, {-10, 5, -9.7f}));
    EXPECT_TRUE(nearlyEqual(side.direction, {0, 0, 1}));
}

TEST(CameraProjection, ViewportRectangleAndMatricesAgree) {
    CameraRig rig(false);
    rig.camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half: square, aspect 1
    EXPECT_FLOAT_EQ(rig.camera->aspect(), 1.0f);
    // Screen points count from the whole screen's corner, so the middle of the right half is 100 +
    // 50 = 150.
    EXPECT_TRUE(nearlyEqual(rig.camera->worldToScreenPoint({0, 0, 4}), {150, 50, 4}, 1e-3f));
    EXPECT_TRUE(nearlyEqual(rig.camera->worldToViewportPoint({4, 4, 4}), {1, 1, 4}, 1e-4f));
    // The GL matrices put the same point at the same place.
    const Vec4 clip = rig.camera->viewProjectionMatrix() * Vec4{2, -1, 4, 1};
    const Vec3 viewport = rig.camera->worldToViewportPoint({2, -1, 4});
    // Dividing by w gives -1 to 1, and this shifts it to the viewport's 0 to 1. For x it is (2 / 4
    // + 1) / 2 = 0.75.
    EXPECT_NEAR((clip.x / clip.w + 1) / 2, viewport.x, 1e-5f);
    EXPECT_NEAR((clip.y / clip.w + 1) / 2, viewport.y, 1e-5f);
}

TEST(CameraProjection, MainCameraNeedsTheTagAndAnEnabledCamera) {
    Scene scene;
    SceneObject& untagged = scene.createObject("Camera");
    untagged.add<Camera>();
    EXPECT_EQ(Camera::main(scene), nullptr);
    SceneObject& tagged = scene.createObject("Main");
    tagged.setTag("MainCamera");
    Camera& cam = tagged.add<Camera>();
    EXPECT_EQ(Camera::main(scene), &cam);
    cam.setEnabled(false);
    EXPECT_EQ(Camera::main(scene), nullptr);
}

TEST(CameraProjection, ACopyLeftThisFrameGivesUpTheMainCameraToItsReplacement) {
    Scene scene;
    scene.screen() = {1000, 2000};
    SceneObject& leaving = scene.createObject("Old game");
    SceneObject& oldCamera = leaving.addChild("Main Camera");
    oldCamera.setTag("MainCamera");
    oldCamera.add<Camera>();
    // The old camera is still in the scene, tagged and enabled, when main() is called below; it
    // must be passed over all the same.
    scene.destroy(leaving);  // gone at the end of the frame
    SceneObject& next = scene.createObject("New game");
    SceneObject& newCamera = next.addChild("Main Camera");
    newCamera.setTag("MainCamera");
    Camera& cam = newCamera.add<Camera>();
    cam.orthographic = true;
    EXPECT_EQ(Camera::main(scene), &cam);
    EXPECT_TRUE(Camera::fitMainCameraToWidth(scene, 6.0f));
    EXPECT_FLOAT_EQ(cam.orthographicSize, 6.0f);  // half of 6 wide times 2000 / 1000
    // A width of zero is refused with false.
    EXPECT_FALSE(Camera::fitMainCameraToWidth(scene, 0.0f));
}

TEST(CameraProjection, AFieldOfViewKeepsItsWidthOnTallScreensAndItsHeightOnWideOnes) {
    Scene scene;
    SceneObject& object = scene.createObject("Main Camera");
    object.setTag("MainCamera");
    Camera& cam = object.add<Camera>();
    scene.screen() = {1000, 2000};
    EXPECT_TRUE(Camera::fitMainCameraAngles(scene, {40.0f, 50.0f}));
    // tan(20°) x 2 = 0.728, so 72.1° up and down keep 40° across.
    EXPECT_NEAR(cam.fieldOfView, 72.1f, 0.1f);
    scene.screen() = {2000, 1000};
    EXPECT_TRUE(Camera::fitMainCameraAngles(scene, {40.0f, 50.0f}));
    // At 50° up and down, this wide screen shows about 86° across, more than the 40° asked for, so
    // the height angle stands.
    EXPECT_FLOAT_EQ(cam.fieldOfView, 50.0f);
    EXPECT_FALSE(Camera::fitMainCameraAngles(scene, {0.0f, 50.0f}));
}

TEST(CameraProjection, AnAreaFitsWholeOnNarrowAndWideScreens) {
    Scene scene;
    SceneObject& object = scene.createObject("Main Camera");
    object.setTag("MainCamera");
    Camera& cam = object.add<Camera>();
    cam.orthographic = true;
    scene.screen() = {1000, 2000};
    EXPECT_TRUE(Camera::fitMainCameraToArea(scene, {6.0f, 8.0f}));
    // The height alone would need 8 / 2 = 4; the larger half height is taken so that both sides
    // fit.
    EXPECT_FLOAT_EQ(cam.orthographicSize, 6.0f);  // the width decides: 3 x 2000 / 1000
    scene.screen() = {1500, 2000};
    EXPECT_TRUE(Camera::fitMainCameraToArea(scene, {6.0f, 8.0f}));
    // At this shape the width needs 3 x 2000 / 1500 = 4 and the height 8 / 2 = 4.
    EXPECT_FLOAT_EQ(cam.orthographicSize, 4.0f);  // the height decides
    EXPECT_FALSE(Camera::fitMainCameraToArea(scene, {6.0f, 0.0f}));
    // A refused area leaves the earlier fit in place.
    EXPECT_FLOAT_EQ(cam.orthographicSize, 4.0f);
}

TEST(CameraProjection, AGamesOwnPerspectiveCameraLooksAtItsTargetAsTheMainCamera) {
    Scene scene;
    scene.screen() = {1000, 2000};
    SceneObject& game = scene.createObject("Game");
    game.transform().setPosition({10, 0, 0});
    // Position and target are relative to the game object at x = 10, so the camera stands at (10,
    // 2, -5) and looks at (10, 2, 5), 10 units ahead.
    Camera& cam = Camera::addPerspectiveMain(game, {0, 2, -5}, {0, 2, 5}, 40.0f, Color::black());
    EXPECT_EQ(Camera::main(scene), &cam);
    EXPECT_FALSE(cam.orthographic);
    EXPECT_FLOAT_EQ(cam.fieldOfView, 40.0f);
    EXPECT_EQ(cam.clearFlags, CameraClearFlags::SolidColor);
    // The target sits in the middle of the screen, in front of the camera.
    const Vec3 target = cam.worldToScreenPoint({10, 2, 5});
    EXPECT_NEAR(target.x, 500.0f, 0.01f);
    EXPECT_NEAR(target.y, 1000.0f, 0.01f);
    EXPECT_NEAR(target.z, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace tb
