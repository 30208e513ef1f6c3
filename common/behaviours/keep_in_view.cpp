/*
 * Recomputes a perspective camera's vertical field of view from the screen's shape at start and in
 * every late update, overwriting any value set elsewhere. The helper at the end builds a camera
 * that is kept this way.
 */
#include "common/behaviours/keep_in_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/render/camera.h"

namespace tb {

void KeepInView::reflect(Reflection<KeepInView>& r) {
    r.field("verticalFieldOfView", &KeepInView::verticalFieldOfView);
    r.field("horizontalFieldOfView", &KeepInView::horizontalFieldOfView);
}

float KeepInView::fieldOfViewFor(float aspect) const {
    // Written as a negated test so that a NaN aspect also falls back to the plain vertical angle.
    if (!(aspect > 0.0f)) return verticalFieldOfView;
    const float halfAcross = std::clamp(horizontalFieldOfView, 1.0f, 170.0f) * 0.5f * kDeg2Rad;
    // With 35 degrees across and an aspect of 0.5, tan(17.5) / 0.5 is about 0.63, which needs 64.5
    // degrees and beats a minimum of 60; at aspect 1 the need is 35, so 60 stays.
    const float needed = 2.0f * std::atan(std::tan(halfAcross) / aspect) * kRad2Deg;
    return std::clamp(std::max(verticalFieldOfView, needed), 1.0f, 170.0f);
}

void KeepInView::fit() {
    Camera* camera = object().get<Camera>();
    if (!camera || camera->orthographic) return;
    camera->fieldOfView = fieldOfViewFor(camera->aspect());
}

Camera& addFramedMainCamera(SceneObject& parent, const CameraFraming& framing) {
    SceneObject& o = parent.addChild("Main Camera");
    o.setTag("MainCamera");
    o.transform().setLocalPosition(framing.position);
    o.transform().setRotation(lookRotation(framing.lookAt - framing.position));
    Camera& camera = o.add<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = framing.background;
    camera.farClipPlane = framing.farClipPlane;
    camera.fieldOfView = framing.verticalFieldOfView;
    KeepInView& view = o.add<KeepInView>();
    view.verticalFieldOfView = framing.verticalFieldOfView;
    view.horizontalFieldOfView = framing.horizontalFieldOfView;
    return camera;
}

}  // namespace tb
