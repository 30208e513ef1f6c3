/*
 * Moves the duck in a straight line to a randomly picked waypoint and picks another on arrival. A
 * stone entering its trigger is disarmed, scored through the shared manager and destroyed shortly
 * after; a delayed call then ends the hit animation and makes the next ball ready.
 */
#include "games/toys/stoneskipping/duck.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "games/toys/stoneskipping/stone_skipping_manager.h"

namespace tb {

void duck::start() { pickTarget(); }

// Draws from the first seven waypoints at most, and may draw the current one again. With no
// manager or no points the target stays as it was, and update retries while it is empty.
void duck::pickTarget() {
    const StoneSkipping_manager* manager = StoneSkipping_manager::instance.get();
    if (!manager || manager->duckpoints.empty()) return;
    const int count = std::min(kWaypoints, static_cast<int>(manager->duckpoints.size()));
    target = manager->duckpoints[static_cast<std::size_t>(random().range(0, count))];
}

void duck::update() {
    const SceneObject* goal = target.get();
    if (!goal) {
        pickTarget();
        return;
    }
    Transform& t = transform();
    const Vec3 to = goal->transform().position();
    const Vec3 offset = to - t.position();
    // Turns about the vertical only, and skips a near-zero offset, which gives no direction to
    // face.
    if (sqrLength(Vec3{offset.x, 0.0f, offset.z}) > 1e-8f) t.lookAt({to.x, t.position().y, to.z});
    const float step = speed * deltaTime();
    const float distance = length(offset);
    // Lands exactly on the point when it is within one step, which prevents overshoot and a
    // division by zero. With a step of 0.02 and a distance of 0.5, the duck covers 4% of the
    // offset.
    t.setPosition(distance <= step ? to : t.position() + offset * (step / distance));
    if (length(to - t.position()) < kArrived) pickTarget();
}

void duck::onTriggerEnter(Collider& other) {
    SceneObject& stone = other.object();
    if (!stone.compareTag("stone")) return;
    if (Rigidbody* body = stone.get<Rigidbody>()) body->setVelocity({});
    stone.setTag(object().tag());  // it cannot score again
    if (BoxCollider* box = stone.get<BoxCollider>()) box->setEnabled(false);
    scene().destroy(stone, kStoneLife);
    StoneSkipping_manager* manager = StoneSkipping_manager::instance.get();
    if (manager)
        if (AudioSource* quack = manager->ducksound.get()) quack->play();
    if (Animator* animator = anim.get()) animator->setBool("duckhit", true);
    if (ParticleSystem* burst = feathers.get()) burst->play();
    invoke("duckhitfalse", kRecover);
    if (manager) {
        manager->scorevalue += 1;
        manager->showScore();
    }
}

void duck::duckhitfalse() {
    // Looked up afresh, because the manager may have gone in the second since the hit.
    if (StoneSkipping_manager* manager = StoneSkipping_manager::instance.get()) manager->ballready = true;
    if (Animator* animator = anim.get()) animator->setBool("duckhit", false);
}

}  // namespace tb
