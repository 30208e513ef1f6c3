#pragma once
// Fades and locks a whole subtree of the interface at once: its alpha
// multiplies every graphic below it, blocksRaycasts false lets pointers pass
// through, interactable false turns the buttons below it off.
#include "engine/core/behaviour.h"

namespace tb {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void reflect(Reflection<CanvasGroup>& r) {
        r.field("alpha", &CanvasGroup::alpha);
        r.field("interactable", &CanvasGroup::interactable);
        r.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }
};

// False when an enabled CanvasGroup on the object or above it is not interactable.
bool groupsAllowInteraction(const SceneObject& object);

}  // namespace tb
