// Pointer hooks on colliders: the primary pointer's ray through the main
// camera picks the collider under it; core's tracker sends the hooks.
#include "engine/core/scene.h"
#include "engine/physics3d/internal/world_state.h"

namespace tb::physics3d_detail {

void WorldState::pointerPass() {
    pointerHooks.update(scene.input(), [this]() -> Component* {
        const CameraView* camera = mainCamera(scene);
        if (!camera) return nullptr;
        const unsigned mask = camera->cullingMask() & Physics::kDefaultRaycastLayers;
        const std::vector<RaycastHit> hits =
            rayHits(camera->screenPointToRay(scene.input().mousePosition()), Physics::kInfinity, mask, true);
        return hits.empty() ? nullptr : hits.front().collider;
    });
}

}  // namespace tb::physics3d_detail
