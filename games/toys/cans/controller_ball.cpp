/*
 * Decides when a thrown ball is spent and asks the manager for the next one. A can strike, coming
 * to rest or leaving the play area can each end the throw, and whichever comes first clears hit so
 * that only one replacement is requested.
 */
#include "games/toys/cans/controller_ball.h"

#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"
#include "games/toys/cans/manager_hit_can.h"

namespace tb {

void Controller_Ball::start() {
    // Here hit means the throw's outcome is still open, not that something was struck.
    hit = true;
    if (Manager_HitCan* manager = Manager_HitCan::instance.get()) manager->ballSpwanPos = transform().position();
}

// The manager empties its ball handle on throwing, so a ball it no longer points to is in flight.
bool Controller_Ball::thrown() const {
    const Manager_HitCan* manager = Manager_HitCan::instance.get();
    return manager && manager->ball.get() != &object();
}

void Controller_Ball::bringNextBallAfterMiss() {
    if (!hit || !thrown()) return;
    hit = false;
    invoke("RepositionBall", kNextBallDelay);
}

void Controller_Ball::fixedUpdate() {
    const Rigidbody* body = object().get<Rigidbody>();
    if (!hit || !body || !thrown()) return;
    // One fast step resets the count, so the slow time must be unbroken.
    restingFor_ = length(body->velocity()) < kRestSpeed ? restingFor_ + scene().clock().fixedDeltaTime() : 0.0f;
    if (restingFor_ >= kRestTime) bringNextBallAfterMiss();
}

void Controller_Ball::onCollisionEnter(const Collision& collision) {
    const SceneObject* other = collision.object.get();
    if (!other || !other->compareTag("can") || !hit) return;
    hit = false;
    invoke("RepositionBall", kNextBallDelay);
}

void Controller_Ball::onTriggerEnter(Collider& other) {
    const SceneObject& what = other.object();
    if (what.compareTag("Resetter")) {
        bringNextBallAfterMiss();
        setActiveFalse();
    } else if (what.compareTag("boundaryCollider")) {
        bringNextBallAfterMiss();
    }
}

void Controller_Ball::RepositionBall() {
    if (Manager_HitCan* manager = Manager_HitCan::instance.get()) manager->spawnBall();
}

// The 0.9 s delay exceeds kNextBallDelay, so a pending RepositionBall runs before this object is
// destroyed.
void Controller_Ball::setActiveFalse() { invoke("die", 0.9f); }

void Controller_Ball::die() { scene().destroy(object()); }

}  // namespace tb
