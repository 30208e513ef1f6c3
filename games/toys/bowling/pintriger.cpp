/*
 * Turns a pin head's first touch of an "lt" surface into at most one pinDown call; the disabled
 * collider itself records that the pin was counted.
 */
#include "games/toys/bowling/pintriger.h"

#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "games/toys/bowling/bowling_game_manager.h"

namespace tb {

void pintriger::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("lt")) return;
    BoxCollider* zone = object().get<BoxCollider>();
    if (!zone || !zone->enabled()) return;
    zone->setEnabled(false);
    if (BowlingGameManager* manager = BowlingGameManager::instance.get()) manager->pinDown();
}

}  // namespace tb
