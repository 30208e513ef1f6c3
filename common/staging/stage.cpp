#include "common/staging/stage.h"

#include <cmath>

#include "common/behaviours/keep_in_view.h"
#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace tb {

Camera& addStageCamera(SceneObject& parent, const StageView& view) {
    CameraFraming framing;
    framing.position = view.at;
    framing.lookAt = view.lookAt;
    framing.verticalFieldOfView = view.fieldOfView;
    // The width at the look point as an angle across; none: an angle any screen already shows.
    const float distance = length(view.lookAt - view.at);
    framing.horizontalFieldOfView =
        view.fitWidth > 0.0f && distance > 0.0f ? 2.0f * std::atan(view.fitWidth * 0.5f / distance) * kRad2Deg : 1.0f;
    framing.background = view.background;
    framing.farClipPlane = view.farClip;
    return addFramedMainCamera(parent, framing);
}

Light& addStageLight(SceneObject& parent, const char* name, Vec3 direction, float intensity) {
    SceneObject& o = parent.addChild(name);
    o.transform().setRotation(lookRotation(direction));
    Light& light = o.add<Light>();
    light.intensity = intensity;
    return light;
}

}  // namespace tb
