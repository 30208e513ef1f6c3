/*
 * Adds the rim's sphere colliders when the hoop starts.
 */
#include "games/throwing/basketball/goal_hoop.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/physics3d/collider.h"

namespace tb {

void GoalHoop::start() {
    for (int i = 0; i < kSpheres; ++i) {
        // Steps of 30 degrees, measured from +Z towards +X: i = 0 lies at +Z, i = 3 at +X.
        const float a = static_cast<float>(i) * (360.0f / kSpheres) * kDeg2Rad;
        const Vec3 at{kRadius * std::sin(a) + kCentre.x, kCentre.y, kRadius * std::cos(a) + kCentre.z};
        SphereCollider& sphere = object().add<SphereCollider>(kSphereRadius, at);
        sphere.material = {0.4f, 0.4f, 0.55f};
    }
}

}  // namespace tb
