/*
 * At each physics step, enables the tee's rest colliders while the manager holds a ball and
 * disables them otherwise, also when no manager exists.
 */
#include "games/toys/cans/ball_tee.h"

#include "engine/physics3d/collider.h"
#include "games/toys/cans/manager_hit_can.h"

namespace tb {

void BallTee::fixedUpdate() {
    const Manager_HitCan* manager = Manager_HitCan::instance.get();
    const bool waiting = manager && manager->ball.get() != nullptr;
    for (const Handle<Collider>& rest : rests)
        if (Collider* point = rest.get(); point && point->enabled() != waiting) point->setEnabled(waiting);
}

}  // namespace tb
