/*
 * Turns a face trigger inside the zone into its die's value, then has the manager refresh the
 * total.
 */
#include "games/toys/dice/check_zone.h"

#include "engine/core/scene_object.h"
#include "games/toys/dice/dice_control.h"
#include "games/toys/dice/die_faces.h"
#include "games/toys/dice/game_manager.h"

namespace tb {

int CheckZone::GetDiceScore(const Collider& col) const { return diceScoreOfName(col.object().name()); }

void CheckZone::count(Collider& other) {
    if (!other.object().compareTag("DiceTrigger")) return;
    // DiceControl is looked up on the topmost ancestor only, so a die put under another parent
    // would not count.
    SceneObject* die = &other.object();
    while (die->parent()) die = die->parent();
    DiceControl* control = die->get<DiceControl>();
    if (!control) return;
    control->number = GetDiceScore(other);
    if (GameManager* manager = GameManager::instance.get()) manager->UpdateScore();
}

}  // namespace tb
