/*
 * Ends a falling part tagged puppetpart on contact: the shared puff is moved to it and played with
 * its sound, and the part is destroyed even when no puff is set.
 */
#include "games/toys/puppet/puppetcollision.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collision.h"

namespace tb {

void puppetcollision::onCollisionEnter(const Collision& collision) {
    SceneObject* part = collision.object.get();
    if (!part || !part->compareTag("puppetpart")) return;
    if (ParticleSystem* cloud = puff.get()) {
        cloud->object().transform().setPosition(part->transform().position());
        cloud->play();
        if (AudioSource* thud = cloud->object().get<AudioSource>()) thud->play();
    }
    scene().destroy(*part);
}

}  // namespace tb
