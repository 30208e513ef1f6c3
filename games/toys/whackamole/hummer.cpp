/*
 * Moves the hammer to a new touch and restarts its swing. The place comes from the assigned
 * camera's ray, while the main camera's ray only decides whether the tap counts.
 */
#include "games/toys/whackamole/hummer.h"

#include <cmath>

#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"

namespace tb {

void Hummer::update() {
    Camera* view = camera.get();
    if (!view || input().touchCount() == 0) return;
    const Touch touch = input().getTouch(0);
    if (touch.phase != TouchPhase::Began) return;

    const Ray ray = view->screenPointToRay(touch.position);
    const float height = transform().position().y;
    if (std::fabs(ray.direction.y) < 1e-6f) return;
    // Distance along the ray to the hammer's level: from height 12.5 to 0.8 with a slope of -0.9
    // it is 13.
    const float along = (height - ray.origin.y) / ray.direction.y;
    // A crossing at or behind the origin is not in view.
    if (along <= 0.0f) return;
    const Vec3 spot = ray.origin + ray.direction * along;

    CameraView* main = mainCamera(scene());
    if (!main) return;
    RaycastHit hit;
    if (!Physics::raycast(scene(), main->screenPointToRay(touch.position), hit, 1024.0f, Physics::kAllLayers)) return;
    transform().setPosition(spot);
    if (Animator* swing = hummer.get()) {
        swing->setEnabled(true);
        // Rewinds the swing, so a tap during one starts it afresh.
        swing->rebind();
    }
}

}  // namespace tb
