/*
 * Lets the finger push the vegetable down and reports its segments to the manager when they touch
 * a blade. One class moves the vegetable by swipes; the other handles contacts, with trigger and
 * collision events both ending in meet.
 */
#include "games/toys/slicer/slice_machine_vegetable.h"

#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "games/toys/slicer/slice_machine_manager.h"

namespace tb {

void SliceMachineVegetableMove::start() {
    const Vec3 p = transform().position();
    transform().setPosition({p.x, startYposition, p.z});
    currentYPosition = startYposition;
}

void SliceMachineVegetableMove::update() {
    SliceMachineManager* manager = SliceMachineManager::instance.get();
    // Swipes are not read while there is no vegetable in play.
    if (!manager || !manager->veg) return;
    currentYPosition = transform().position().y;
    const SwipeStep step = swipe_.read(input());
    // Upward movement is ignored; a downward step slides the vegetable in proportion to its
    // pixels.
    if (step.moved() && step.delta.y < 0.0f) slideBy(transform(), {0.0f, kPushPerPixel, 0.0f}, step.delta.y);
}

void SliceMachineVegetable::onTriggerEnter(Collider& other) { meet(other); }

void SliceMachineVegetable::onCollisionEnter(const Collision& collision) {
    if (Collider* other = collision.collider.get()) meet(*other);
}

void SliceMachineVegetable::meet(Collider& other) {
    if (!other.object().compareTag("machine")) return;
    // Cut once: a segment that meets two blades in one step is already out
    // when the second reports it.
    if (SliceMachineManager* manager = SliceMachineManager::instance.get()) manager->cutSegment(object(), object().tag());
    // The segment goes even when the manager is absent or refuses the cut. The check avoids a
    // second destroy if the cut has already removed it.
    if (!object().destroyPending()) scene().destroy(object());
}

}  // namespace tb
