/*
 * Sets gameHasStarted on the manager at start, and on destruction clears the shared handle only if
 * it is its own.
 */
#include "games/toys/cans/ui_hitcan.h"

#include "games/toys/cans/manager_hit_can.h"

namespace tb {

void UI_Hitcan::start() {
    instance = this;
    StartRoutine();
}

void UI_Hitcan::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void UI_Hitcan::StartRoutine() {
    if (Manager_HitCan* manager = Manager_HitCan::instance.get()) manager->gameHasStarted = true;
}

}  // namespace tb
