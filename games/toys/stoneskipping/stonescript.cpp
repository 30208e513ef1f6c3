#include "games/toys/stoneskipping/stonescript.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/particle_system.h"
#include "games/toys/stoneskipping/stone_skipping_manager.h"

namespace tb {

void Stonescript::update() {
    if (ended_) return;
    const StoneSkipping_manager* manager = StoneSkipping_manager::instance.get();
    if (!inFlight_ && manager && manager->objBall.get() != &object()) {
        inFlight_ = true;
        leftHandAt_ = time();
    }
    if (transform().position().y < kKillDepth || (inFlight_ && time() - leftHandAt_ > kFlightTimeout)) Destroyball();
}

void Stonescript::onCollisionEnter(const Collision& collision) {
    const SceneObject* other = collision.object.get();
    if (!other) return;
    if (other->compareTag("water")) {
        StoneSkipping_manager* manager = StoneSkipping_manager::instance.get();
        if (manager) {
            const Vec3 at = transform().position();
            if (ParticleSystem* splash = manager->WaterEffects.get()) {
                splash->transform().setPosition(at);
                splash->play();
            }
            AudioSource* sound = watersplash ? manager->watersplashsound1.get() : manager->watersplashsound.get();
            if (sound) sound->play();
            manager->ripple(at);
        }
        watersplash = !watersplash;
        invoke("velocityftn", kStopAfter);
        invoke("Destroyball", kRemoveAfter);
    } else if (other->compareTag("ground")) {
        invoke("Destroyball", kRemoveAfter);
    }
}

void Stonescript::Destroyball() {
    if (ended_) return;
    ended_ = true;
    if (StoneSkipping_manager* manager = StoneSkipping_manager::instance.get()) manager->ballready = true;
    scene().destroy(object());
}

void Stonescript::velocityftn() {
    if (Rigidbody* body = object().get<Rigidbody>()) {
        body->setVelocity({});
        body->setAngularVelocity({});
    }
    if (BoxCollider* box = object().get<BoxCollider>()) box->setEnabled(false);
}

}  // namespace tb
