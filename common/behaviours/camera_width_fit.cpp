/*
 * Widens the camera's view on narrow screens so that a given width stays visible, without going
 * below the set minimum.
 */
#include "common/behaviours/camera_width_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"

namespace tb {

float CameraWidthFit::fieldOfViewFor(float aspect) const {
    // Written as negated comparisons so that NaN also falls back to the minimum.
    if (!(aspect > 0.0f) || !(width > 0.0f) || !(distance > 0.0f)) return minFieldOfView;
    const float halfWidthTangent = width * 0.5f / distance;
    // Width 10 at distance 5 has a half-width tangent of 1, so aspect 1 needs 90 degrees and
    // aspect 0.5 about 127.
    const float needed = 2.0f * std::atan(halfWidthTangent / aspect) * 180.0f / kPi;
    return std::clamp(std::max(minFieldOfView, needed), 1.0f, 170.0f);
}

float CameraWidthFit::orthographicSizeFor(float aspect) const {
    if (!(aspect > 0.0f) || !(width > 0.0f)) return minOrthographicSize;
    return std::max(minOrthographicSize, width * 0.5f / aspect);
}

void CameraWidthFit::fit() {
    Camera* camera = object().get<Camera>();
    if (!camera) return;
    if (camera->orthographic)
        camera->orthographicSize = orthographicSizeFor(camera->aspect());
    else
        camera->fieldOfView = fieldOfViewFor(camera->aspect());
}

}  // namespace tb
