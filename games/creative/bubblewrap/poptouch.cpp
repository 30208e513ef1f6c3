/*
 * Turns each frame's touches and the held pointer into rays through the main camera and hands the
 * bubble that is hit to PopupManager. Several rays may hit one bubble in a frame; changesprite
 * ignores a bubble that no longer shows the whole picture, so it counts once.
 */
#include "games/creative/bubblewrap/poptouch.h"

#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/physics2d.h"
#include "games/creative/bubblewrap/popup_manager.h"

namespace tb {
namespace {

void popAt(Scene& scene, const CameraView& camera, Vec2 screen, PopupManager& manager) {
    const RaycastHit2D hit = Physics2D::getRayIntersection(scene, camera.screenPointToRay(screen));
    if (Collider2D* collider = hit.collider.get(); collider && collider->object().compareTag("pop"))
        manager.changesprite(collider->object());
}

}  // namespace

void poptouch::update() {
    PopupManager* manager = PopupManager::instance.get();
    // The handle is empty until the manager's start has run.
    if (!manager || manager->finished) return;
    const CameraView* camera = mainCamera(scene());
    if (!camera) return;
    const Input& input = scene().input();
    // The pointer check below sits behind this return too, so a frame without touches pops
    // nothing.
    if (input.touchCount() == 0) return;
    for (const Touch& touch : input.touches())
        if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved)
            popAt(scene(), *camera, touch.position, *manager);
    // The primary pointer also pops where it is held (a bubble already popped
    // this frame stays popped once).
    if (input.getMouseButtonDown(0) || (input.getMouseButton(0) && !input.getMouseButtonUp(0)))
        popAt(scene(), *camera, input.mousePosition(), *manager);
}

}  // namespace tb
