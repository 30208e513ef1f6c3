// Pointer hooks on colliders: the primary pointer's ray through the main
// camera picks the collider under it.
#include "engine/core/scene.h"
#include "engine/physics3d/internal/world_state.h"

namespace tb::physics3d_detail {
namespace {

enum class PointerHook { Down, Drag, Up, Enter, Exit };

void send(Collider* target, PointerHook hook) {
    if (!target) return;
    forEachBehaviourOf(target->object(), [hook](Behaviour& b) {
        switch (hook) {
            case PointerHook::Down: b.onPointerDown(); break;
            case PointerHook::Drag: b.onPointerDrag(); break;
            case PointerHook::Up: b.onPointerUp(); break;
            case PointerHook::Enter: b.onPointerEnter(); break;
            case PointerHook::Exit: b.onPointerExit(); break;
        }
    });
}

}  // namespace

void WorldState::pointerPass() {
    const Input& input = scene.input();
    const bool down = input.getMouseButtonDown(0);
    const bool held = input.getMouseButton(0);
    if (!down && !held && !pressed.get() && !hovered.get()) return;

    Collider* under = nullptr;
    if (held || down) {
        if (const CameraView* camera = mainCamera(scene)) {
            const unsigned mask = camera->cullingMask() & Physics::kDefaultRaycastLayers;
            std::vector<RaycastHit> hits = rayHits(camera->screenPointToRay(input.mousePosition()), Physics::kInfinity, mask, true);
            if (!hits.empty()) under = hits.front().collider;
        }
    }

    if (down) {
        pressed = under;
        send(under, PointerHook::Down);
    } else if (!held) {
        Collider* released = pressed.get();
        pressed = nullptr;
        send(released, PointerHook::Up);
    } else {
        send(pressed.get(), PointerHook::Drag);
    }

    Collider* before = hovered.get();
    if (under != before) {
        hovered = under;
        send(before, PointerHook::Exit);
        send(under, PointerHook::Enter);
    }
}

}  // namespace tb::physics3d_detail
