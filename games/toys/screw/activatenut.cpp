/*
 * Hands a touch over to screwRotate: it enables that behaviour on the nut and raises `activate`,
 * and screwRotate undoes both when the finger lifts.
 */
#include "games/toys/screw/activatenut.h"

#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "games/toys/screw/screw_rotate.h"

namespace tb {

void activatenut::awake() { instance = this; }

void activatenut::onDestroy() {
    // Cleared only if it still points here, so a picker that has since taken over stays
    // registered.
    if (instance.get() == this) instance = nullptr;
}

void activatenut::update() {
    const Input& in = input();
    // Only the frame in which the first touch begins counts; a finger sliding onto the nut later
    // starts nothing.
    if (in.touchCount() == 0 || in.getTouch(0).phase != TouchPhase::Began) return;
    const CameraView* camera = mainCamera(scene());
    if (!camera) return;
    RaycastHit hit;
    if (!Physics::raycast(scene(), camera->screenPointToRay(in.getTouch(0).position), hit)) return;
    if (!hit.collider || !hit.collider->object().compareTag("nut")) return;
    if (screwRotate* turning = hit.collider->object().get<screwRotate>()) turning->setEnabled(true);
    // Set, not toggled: a grab left open by a two-finger release must not
    // cancel the next one.
    activate = true;
}

}  // namespace tb
