/*
 * Derives the vertical field of view from the wanted width and distance, and rewrites it on the
 * object's perspective camera at start and in every late update.
 */
#include "common/behaviours/perspective_width_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"

namespace tb {

float PerspectiveWidthFit::fieldOfViewFor(float aspect) const {
    if (!(aspect > 0.0f) || !(width > 0.0f) || !(distance > 0.0f)) return minFieldOfView;
    // Width 10 at distance 20 gives 0.25; an aspect of 0.5 doubles that to 0.5, about 53 degrees
    // in full.
    const float halfWidthTangent = width * 0.5f / distance;
    const float needed = 2.0f * std::atan(halfWidthTangent / aspect) * 180.0f / kPi;
    return std::clamp(std::max(minFieldOfView, needed), 1.0f, 170.0f);
}

void PerspectiveWidthFit::fit() {
    Camera* camera = object().get<Camera>();
    if (!camera || camera->orthographic) return;
    camera->fieldOfView = fieldOfViewFor(camera->aspect());
}

}  // namespace tb
