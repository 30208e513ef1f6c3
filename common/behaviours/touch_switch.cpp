/*
 * Routes each new touch to a switch handler by ray and tag. Touches are handled one by one, so two
 * fingers landing on the same switch in one frame toggle it twice.
 */
#include "common/behaviours/touch_switch.h"

#include "common/behaviours/switch_manager.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"

namespace tb {

void TouchSwitch::update() {
    const CameraView* camera = mainCamera(scene());
    if (!camera) return;
    for (const Touch& touch : input().touches()) {
        // A finger held down would otherwise toggle the switch again every frame.
        if (touch.phase != TouchPhase::Began) continue;
        RaycastHit hit;
        if (!Physics::raycast(scene(), camera->screenPointToRay(touch.position), hit, Physics::kInfinity,
                              Physics::kAllLayers))
            continue;
        SwitchManager* switches = SwitchManager::instance.get();
        if (!switches || !hit.collider) continue;
        const SceneObject& pressed = hit.collider->object();
        if (pressed.compareTag("whitebutton"))
            switches->Buttonwhiteclicked();
        else if (pressed.compareTag("blackbutton"))
            switches->buttonblack();
    }
}

}  // namespace tb
