/*
 * Answers geometric questions without keeping any state. Angles come from one arccos routine that
 * both direction tests build on, and a screen ray's hit counts only when walking up its parents
 * reaches the cube.
 */
#include "games/puzzle/rubik/rubixcube_utils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"

namespace tb::rubixcubeutils {

bool Utils::HasChild(const Transform& parent, const Transform& child) {
    for (const Transform* t = &child; t; t = t->parent())
        if (t == &parent) return true;
    return false;
}

Vec3 Utils::GetAxisByName(const Transform& transform, AxisName name) {
    switch (name) {
        case AxisName::X: return transform.right();
        case AxisName::Y: return transform.up();
        case AxisName::Z: return transform.forward();
        case AxisName::R_X: return -transform.right();
        case AxisName::R_Y: return -transform.up();
        default: return -transform.forward();
    }
}

float Utils::Angle(Vec3 a, Vec3 b, float fallback) {
    const double lengths = static_cast<double>(length(a)) * static_cast<double>(length(b));
    if (lengths < 1e-15) return fallback;
    // Rounding can push the quotient just past 1 for parallel vectors, where acos would return
    // NaN, so it is clamped first.
    const double cosine = std::clamp(static_cast<double>(dot(a, b)) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
}

bool Utils::IsPerpendicular(Vec3 a, Vec3 b) {
    // The fallback of 0 lies outside the band below, so a zero vector is never perpendicular.
    const float degrees = Angle(a, b, 0.0f);
    return degrees > 89.5f && degrees < 90.5f;
}

bool Utils::IsTheSameDirection(const std::vector<Vec3>& list) {
    if (list.size() < 2) return true;
    float sum = 0.0f;
    // Angles are unsigned and add up: three later vectors each 0.4 degrees off give 1.2 and fail,
    // though each alone would pass. A zero vector adds 0.
    for (std::size_t i = 1; i < list.size(); ++i) sum += Angle(list.front(), list[i]);
    return sum < 1.0f;
}

Collider* Utils::CastOnCube(Scene& scene, const Transform& cube, Vec2 screenPoint) {
    const CameraView* camera = mainCamera(scene);
    if (!camera) return nullptr;
    RaycastHit hit;
    if (!Physics::raycast(scene, camera->screenPointToRay(screenPoint), hit, 1000.0f, camera->cullingMask()))
        return nullptr;
    if (!hit.collider || !HasChild(cube, hit.collider->transform())) return nullptr;
    return hit.collider;
}

}  // namespace tb::rubixcubeutils
