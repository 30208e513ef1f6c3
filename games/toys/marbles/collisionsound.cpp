/*
 * Plays the marble's clack on a hit and tracks in inn whether it lies in the ring, using the
 * AudioSource that start() finds on the same object; without one, hits are silent.
 */
#include "games/toys/marbles/collisionsound.h"

#include "common/impact/impact_volume.h"
#include "engine/core/handle_codec.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"

namespace tb {

void collisionsound::reflect(Reflection<collisionsound>& r) {
    r.field("asorce", &collisionsound::asorce);
    r.field("inn", &collisionsound::inn);
}

void collisionsound::start() { asorce = object().get<AudioSource>(); }

void collisionsound::onCollisionEnter(const Collision&) {
    AudioSource* source = asorce.get();
    if (!source) return;
    source->play();
    const Rigidbody* body = object().get<Rigidbody>();
    source->setVolume(volumeForSpeed(body ? length(body->velocity()) : 0.0f, kSpeedAtFullVolume));
}

void collisionsound::onTriggerStay(Collider& other) {
    // Stay repeats while the overlap lasts, so a marble laid out inside the ring is marked without
    // an enter handler.
    if (other.object().compareTag("circle")) inn = true;
}

void collisionsound::onTriggerExit(Collider& other) {
    if (other.object().compareTag("circle")) inn = false;
}

}  // namespace tb
