/*
 * Recomputes the vertical angle every frame, so a window whose shape changes still shows the
 * wanted width.
 */
#include "games/puzzle/matching3d/fit_field_of_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace tb {

void FitFieldOfView::start() {
    if (const Camera* camera = object().get<Camera>()) designed_ = camera->fieldOfView;
    update();
}

void FitFieldOfView::update() {
    Camera* camera = object().get<Camera>();
    const float aspect = camera ? camera->aspect() : 0.0f;
    if (!camera || !(aspect > 0.0f)) return;
    constexpr float kRadians = 3.14159265f / 180.0f;
    // At 27 degrees and an aspect of 0.5: tan 13.5 is 0.24, over 0.5 gives 0.48, so 51.3 degrees.
    const float needed = 2.0f * std::atan(std::tan(horizontalFieldOfView * 0.5f * kRadians) / aspect) / kRadians;
    camera->fieldOfView = std::clamp(std::max(designed_, needed), 1.0f, 120.0f);
}

}  // namespace tb
