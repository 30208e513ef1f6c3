/*
 * Handles what happens to one can: falling, being struck and, for a bomb, exploding. Falls are
 * recorded in hasFallen, which the manager reads across the level to decide whether it is cleared.
 */
#include "games/toys/cans/controller_can.h"

#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "games/toys/cans/manager_hit_can.h"

namespace tb {

void Controller_Can::onTriggerEnter(Collider& other) {
    Manager_HitCan* manager = Manager_HitCan::instance.get();
    const SceneObject& what = other.object();
    if (what.compareTag("Resetter")) {
        // The flag must be set before the check, or this can would still count as standing.
        hasFallen = true;
        if (manager) manager->GroupFallenCheck();
        object().setActive(false);
        if (manager)
            if (AudioSource* source = manager->canDroppingSound.get()) source->playOneShot(manager->droppingSound);
    } else if (what.compareTag("boundaryCollider")) {
        // Crossing the boundary only marks the can; the level check runs when a can reaches the
        // Resetter.
        hasFallen = true;
    } else if (what.compareTag("ball")) {
        if (manager)
            if (AudioSource* source = manager->canHittingSound.get()) source->playOneShot(manager->hittingSound);
    }
}

void Controller_Can::onCollisionEnter(const Collision& collision) {
    const SceneObject* other = collision.object.get();
    if (isBombCan && other && other->compareTag("ball")) explode();
}

// Pushes each rigid body found within the radius, then shows the blast and plays its sound.
void Controller_Can::explode() {
    const Vec3 at = transform().position();
    const float radius = static_cast<float>(blastRadius);
    for (Collider* collider : Physics::overlapSphere(scene(), at, radius, Physics::kAllLayers))
        if (Rigidbody* body = collider->attachedRigidbody())
            body->addExplosionForce(static_cast<float>(blastForce), at, radius, 4.0f, ForceMode::Impulse);
    if (blastFX) scene().spawn(blastFX, at, Quat{}, scene().find("ManagerHit"));
    if (Manager_HitCan* manager = Manager_HitCan::instance.get())
        if (AudioSource* sound = manager->blastSound.get()) sound->play();
    // Clearing the flag limits a can to one explosion.
    isBombCan = false;
}

}  // namespace tb
