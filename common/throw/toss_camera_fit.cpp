/*
 * Widens a camera's vertical view on narrow screens, working from the two set angles on each call,
 * so repeated fits never add up.
 */
#include "common/throw/toss_camera_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"

namespace tb {

float TossCameraFit::horizontalFov(float verticalFov, float aspect) {
    return 2.0f * std::atan(std::tan(verticalFov * 0.5f * kDeg2Rad) * aspect) * kRad2Deg;
}

void TossCameraFit::fit() {
    Camera* camera = object().get<Camera>();
    if (!camera) return;
    const float aspect = camera->aspect();
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) return;
    // At aspect 0.45, 36 degrees across needs about 71.7 vertical, which then wins over 60.
    const float opened = 2.0f * std::atan(std::tan(minHorizontalFov * 0.5f * kDeg2Rad) / aspect) * kRad2Deg;
    camera->fieldOfView = std::clamp(std::max(fieldOfView, opened), 1.0f, 170.0f);
}

}  // namespace tb
