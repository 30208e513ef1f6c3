/*
 * Creates the camera and light objects of a perspective stage, turning each one with a look
 * rotation. The camera gets a width-fitting component only when the view asks for a width.
 */
#include "common/staging/stage.h"

#include "common/behaviours/camera_width_fit.h"
#include "engine/core/scene_object.h"
#include "engine/math/quat.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace tb {

Camera& addStageCamera(SceneObject& parent, const StageView& view) {
    SceneObject& o = parent.addChild("Main Camera");
    o.setTag("MainCamera");
    o.transform().setLocalPosition(view.at);
    // The two points must differ, or there is no direction to look along.
    o.transform().setRotation(lookRotation(view.lookAt - view.at));
    Camera& camera = o.add<Camera>();
    camera.fieldOfView = view.fieldOfView;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = view.background;
    camera.farClipPlane = view.farClip;
    if (view.fitWidth > 0.0f) {
        CameraWidthFit& fit = o.add<CameraWidthFit>();
        fit.width = view.fitWidth;
        // The width is measured at the looked-at point, so the fit needs the distance to it: a
        // camera at (0, 0, -10) looking at the origin gives 10.
        fit.distance = length(view.lookAt - view.at);
        fit.minFieldOfView = view.fieldOfView;
    }
    return camera;
}

Light& addStageLight(SceneObject& parent, const char* name, Vec3 direction, float intensity) {
    SceneObject& o = parent.addChild(name);
    o.transform().setRotation(lookRotation(direction));
    Light& light = o.add<Light>();
    light.intensity = intensity;
    return light;
}

}  // namespace tb
