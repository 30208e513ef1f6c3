#include "games/throwing/axe/axe_trigger.h"

#include "common/cutting/piece_swap.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "games/throwing/axe/axe_touch_script.h"

namespace tb {

void AxeTrigger::onTriggerEnter(Collider& other) {
    SceneObject& log = other.object();
    // A log with several colliders enters with each of them in one step: the
    // first splits it and hides it, the others find it already gone.
    if (!log.compareTag("Stump") || !isCuttable(log)) return;
    AxeTouchScript* game = AxeTouchScript::instance.get();
    log.setActive(false);
    scene().destroy(log);
    if (game) {
        game->PlaceCuttedlog(log.transform());
        game->Iscutsound = true;
    }
}

}  // namespace tb
