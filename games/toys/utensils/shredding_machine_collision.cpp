/*
 * Turns physics contacts inside the shredding machine into game state. One trigger volume raises
 * the manager's done flag while an object tagged "utensil" is in it, and can also be asked
 * directly whether a particular utensil is there. The other volume starts the shredding: it
 * freezes the utensil, swaps its mesh for the shreds and schedules both its removal and the count.
 * Both reach the manager through ShreddingGameMaanger::instance and skip that step when the handle
 * is empty.
 */
#include "games/toys/utensils/shredding_machine_collision.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "games/toys/utensils/shredding_game_maanger.h"

namespace tb {

void ShreddingMachineCollision::onTriggerStay(Collider& other) {
    if (!other.object().compareTag("utensil")) return;
    if (ShreddingGameMaanger* game = ShreddingGameMaanger::instance.get()) game->done = true;
}

void ShreddingMachineCollision::onTriggerExit(Collider& other) {
    if (!other.object().compareTag("utensil")) return;
    if (ShreddingGameMaanger* game = ShreddingGameMaanger::instance.get()) game->done = false;
}

// Rebuilds the mouth's box in world space and queries the overlap at once, so the answer does not
// depend on the done flag. A missing or disabled collider counts as holding nothing.
bool ShreddingMachineCollision::holds(const SceneObject& utensil) const {
    const BoxCollider* volume = object().get<BoxCollider>();
    if (!volume || !volume->isActiveAndEnabled()) return false;
    const Transform& t = transform();
    const Vec3 s = t.lossyScale();
    // overlapBox is given half extents: a size of 1.5 at scale 1 becomes 0.75.
    const Vec3 half{volume->size.x * s.x * 0.5f, volume->size.y * s.y * 0.5f, volume->size.z * s.z * 0.5f};
    const Vec3 centre = t.position() + t.rotation() * Vec3{volume->center.x * s.x, volume->center.y * s.y, volume->center.z * s.z};
    const std::vector<Collider*> inside = Physics::overlapBox(const_cast<Scene&>(scene()), centre, half, t.rotation());
    return std::any_of(inside.begin(), inside.end(), [&](const Collider* c) { return &c->object() == &utensil; });
}

void collisionwithshred::onTriggerEnter(Collider& other) {
    SceneObject& utensil = other.object();
    // The utensil stays in the scene while its shreds play, so a pending destroy marks it as
    // already taken; without this test it could be counted twice.
    if (!utensil.compareTag("utensil") || utensil.destroyPending()) return;
    if (MeshRenderer* look = utensil.get<MeshRenderer>()) look->setEnabled(false);
    if (Rigidbody* body = utensil.get<Rigidbody>()) {
        // Its collider is switched off below, so a body still under gravity would drop through the
        // machine's bottom.
        body->useGravity = false;
        body->isKinematic = true;
    }
    if (BoxCollider* box = utensil.get<BoxCollider>()) box->setEnabled(false);
    // The order of children is fixed by utensilTemplate: shreds at 0, effect at 1.
    if (utensil.childCount() > 0) {
        SceneObject& shreds = utensil.child(0);
        shreds.setActive(true);
        if (Animator* animation = shreds.get<Animator>()) animation->setEnabled(true);
    }
    if (utensil.childCount() > 1) utensil.child(1).setActive(true);
    if (ShreddingGameMaanger* game = ShreddingGameMaanger::instance.get()) setActive(game->walls, true);
    scene().destroy(utensil, kShredSeconds);
    // The delayed count is invoked on this volume rather than on the utensil, which is destroyed
    // after the same delay.
    invoke("incrementit", kShredSeconds);
}

void collisionwithshred::incrementit() {
    if (ShreddingGameMaanger* game = ShreddingGameMaanger::instance.get()) game->addShredded();
}

}  // namespace tb
