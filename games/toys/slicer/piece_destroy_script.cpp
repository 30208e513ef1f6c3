/*
 * Carries a slice to the plate, then lets physics throw it about before it fades and disappears.
 * While one of the four kind flags is set, update moves the slice itself and cancels its velocity.
 * Touching the plate schedules burst, which clears the flags and so hands the slice back to its
 * rigidbody.
 */
#include "games/toys/slicer/piece_destroy_script.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/math/vec.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "games/toys/slicer/slice_machine_manager.h"

namespace tb {

void PieceDestroyScript::reflect(Reflection<PieceDestroyScript>& r) {
    using P = PieceDestroyScript;
    r.field("iscarrot", &P::iscarrot);
    r.field("iscucumber", &P::iscucumber);
    r.field("issquash", &P::issquash);
    r.field("israddish", &P::israddish);
    r.method("enableFade", &P::enableFade);
    r.method("burst", &P::burst);
}

void PieceDestroyScript::start() {
    // Both timers run from here, whether or not the slice reaches the plate.
    scene().destroy(object(), kLifetime);
    invoke("enableFade", kFadeFrom);
}

void PieceDestroyScript::update() {
    SliceMachineManager* manager = SliceMachineManager::instance.get();
    Transform* plate = manager ? manager->targetposition.get() : nullptr;
    if (!plate) return;
    const int flags = (iscarrot ? 1 : 0) + (iscucumber ? 1 : 0) + (issquash ? 1 : 0) + (israddish ? 1 : 0);
    // One step per set flag, so a slice with two flags would move twice in a frame.
    for (int i = 0; i < flags; ++i) {
        const float speed = static_cast<float>(random().range(30, 70));
        const Vec3 at = transform().position();
        const Vec3 to = plate->position();
        const Vec3 d = to - at;
        const float step = speed * deltaTime();
        // Stops exactly on the plate instead of overshooting: at speed 50 and a 0.02 s frame the
        // step is 1, so a slice 0.6 away lands on it. This branch also covers a distance of 0,
        // which would otherwise divide by zero.
        transform().setPosition(length(d) <= step ? to : at + d * (step / length(d)));
    }
    // In flight the slice is carried, not thrown: no speed builds up under it.
    if (flags > 0)
        if (Rigidbody* body = object().get<Rigidbody>()) body->setVelocity({});
}

void PieceDestroyScript::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("plate")) return;
    // Until the delay ends the flags stay set, so update goes on holding the slice at the plate.
    invoke("burst", random().range(0.25f, 0.65f));
}

void PieceDestroyScript::burst() {
    // Must be cleared for the impulse to last: with a flag still set, the next update would zero
    // the velocity.
    iscarrot = iscucumber = issquash = israddish = false;
    Rigidbody* body = object().get<Rigidbody>();
    if (!body) return;
    body->addForce(random().insideUnitSphere() * static_cast<float>(random().range(500, 1000)), ForceMode::Impulse);
}

void PieceDestroyScript::enableFade() {
    if (Animator* fade = object().get<Animator>()) fade->setEnabled(true);
}

}  // namespace tb
