#pragma once
// The pointer hooks of colliders, one set of rules for 2D and 3D: the
// primary pointer (the first touch, or the mouse) is over at most one
// collider, picked by the physics module, while it is down.
//   - enter when the pointer, down, comes over a collider (before its down),
//     exit when it leaves it or lifts (after the up);
//   - down on the collider under the press, drag to that collider every frame
//     while held wherever the pointer is, up to it on release.
// A press on nothing sends nothing; a collider destroyed meanwhile is
// forgotten without a call.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tb {

class Input;

class PointerHookTracker {
public:
    // `pick` gives the collider under the primary pointer, or nullptr; it is
    // asked only while the pointer is down.
    void update(const Input& input, const std::function<Component*()>& pick);

    Component* pressed() const { return pressed_.get(); }
    Component* hovered() const { return hovered_.get(); }

private:
    Handle<Component> pressed_;
    Handle<Component> hovered_;
};

}  // namespace tb
