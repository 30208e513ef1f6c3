#pragma once
// Calls a hook on every enabled behaviour of one object, for the modules
// that deliver contact, pointer and animation-event calls.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"

namespace tb {

// The behaviours are gathered first; each gets the call only if it is still
// alive and enabled when its turn comes, since earlier calls may disable or
// destroy later ones.
template <class Hook>
void forEachEnabledBehaviour(SceneObject& object, Hook hook) {
    std::vector<Handle<Behaviour>> targets;
    for (const auto& c : object.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
    for (const Handle<Behaviour>& h : targets)
        if (Behaviour* b = h.get(); b && b->isActiveAndEnabled()) hook(*b);
}

}  // namespace tb
