/*
 * Climbs from an object to the root and stops at the first enabled group that forbids interaction.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/scene_object.h"

namespace tb {

bool groupsAllowInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        for (const CanvasGroup* group : o->getAll<CanvasGroup>())
            if (group->enabled() && !group->interactable) return false;
    return true;
}

}  // namespace tb
