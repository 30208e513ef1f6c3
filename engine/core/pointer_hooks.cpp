/*
 * Compares the button state and the picked collider with the handles kept from earlier frames, and
 * sends the resulting hooks to the enabled behaviours on the collider's object.
 */
#include "engine/core/pointer_hooks.h"

#include "engine/core/each_behaviour.h"
#include "engine/input/input.h"

namespace tb {
namespace {

enum class Hook { Down, Drag, Up, Enter, Exit };

void send(Component* target, Hook hook) {
    if (!target) return;
    forEachEnabledBehaviour(target->object(), [hook](Behaviour& b) {
        switch (hook) {
            case Hook::Down: b.onPointerDown(); break;
            case Hook::Drag: b.onPointerDrag(); break;
            case Hook::Up: b.onPointerUp(); break;
            case Hook::Enter: b.onPointerEnter(); break;
            case Hook::Exit: b.onPointerExit(); break;
        }
    });
}

}  // namespace

void PointerHookTracker::update(const Input& input, const std::function<Component*()>& pick) {
    const bool down = input.getMouseButtonDown(0);
    const bool held = input.getMouseButton(0);
    const bool up = input.getMouseButtonUp(0);
    // A remembered target keeps the update going once the button is idle. A press and release
    // within one frame sends enter, down and up; the exit follows on the next frame, when nothing
    // is picked.
    if (!down && !held && !up && !pressed_.get() && !hovered_.get()) return;

    Component* under = down || held ? pick() : nullptr;
    auto moveHover = [&] {
        Component* before = hovered_.get();
        if (under == before) return;
        // Stored before the hooks run, so they already see the new hovered().
        hovered_ = under;
        send(before, Hook::Exit);
        send(under, Hook::Enter);
    };
    if (under) moveHover();  // arriving comes before the press
    if (down) {
        pressed_ = under;
        send(under, Hook::Down);
    } else if (held) {
        send(pressed_.get(), Hook::Drag);
    }
    // Testing !held also ends a press for which no up was reported.
    if (up || !held) {
        Component* released = pressed_.get();
        pressed_ = nullptr;
        send(released, Hook::Up);
    }
    if (!under) moveHover();  // leaving comes after the release
}

}  // namespace tb
