/*
 * Runs the life of a ball through physics callbacks and timers. Trigger callbacks update the
 * ball's own zone count first and then ask the manager to recount, an order the tally depends on.
 * Removal can come from the floor, the second "die" zone, a rest high up, the clearing of a filled
 * board or Destroyball(). The manager is looked up through its instance handle at the time of use
 * and may be absent.
 */
#include "games/toys/tictac/tictac_ballscript.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/particle_system.h"
#include "games/toys/tictac/tictac_ball_manager.h"
#include "platform/log.h"

namespace tb {

void tictacBallscript::reflect(Reflection<tictacBallscript>& r) {
    r.field("isdie", &tictacBallscript::isdie);
    r.field("objzero", &tictacBallscript::objzero);
    r.field("ballmovemnt", &tictacBallscript::ballmovemnt);
    FlickBall::reflect(r);
    r.method("balldestroy", &tictacBallscript::balldestroy);
    r.method("objclearftn", &tictacBallscript::objclearftn);
    r.method("Destroyball", &tictacBallscript::Destroyball);
}

// The length check turns away "g10", the range check "g0".
bool tictacBallscript::isCellTag(const std::string& tag) {
    return tag.size() == 2 && tag[0] == 'g' && tag[1] >= '1' && tag[1] <= '9';
}

void tictacBallscript::start() {
    instance = this;
    ballmovemnt = false;
    isdie = false;
}

void tictacBallscript::update() {
    // The height test spares balls at rest in cells, and removalScheduled_ makes the timer start
    // just once.
    if (!ballmovemnt || removalScheduled_ || transform().position().y <= kHighUp) return;
    const Rigidbody* body = object().get<Rigidbody>();
    if (!body || sqrLength(body->velocity()) >= 1e-10f) return;
    logInfo("detected");
    removalScheduled_ = true;
    invoke("balldestroy", 2.0f);
}

void tictacBallscript::onCollisionEnter(const Collision& collision) {
    const SceneObject* other = collision.object.get();
    if (!other) return;
    if (other->compareTag("table")) {
        tictacBallManager* manager = tictacBallManager::instance.get();
        if (AudioSource* knock = manager ? manager->ballontable.get() : nullptr) knock->play();
    } else if (other->compareTag("ground")) {
        scene().destroy(object());
    }
}

void tictacBallscript::onTriggerEnter(Collider& other) {
    const SceneObject& zone = other.object();
    tictacBallManager* manager = tictacBallManager::instance.get();
    if (zone.compareTag("die")) {
        // The first zone just sets the flag and the second removes the ball; which of the two
        // comes first does not matter.
        if (isdie) scene().destroy(object());
        isdie = true;
    } else if (isCellTag(zone.tag())) {
        ++cellsInside_;
        // Pop and sound come on the step from no zone to one, so a ball reaching into a
        // neighbouring cell does not repeat them.
        if (manager && cellsInside_ == 1 && !counted_) {
            if (ParticleSystem* pop = manager->cellEffect.get()) {
                pop->transform().setPosition(zone.transform().position());
                pop->emit(18);
            }
            if (AudioSource* sound = manager->cellSound.get()) sound->play();
        }
    }
    // Also runs after a "die" zone, where the ball may already be marked for destruction;
    // recount() leaves such balls out.
    if (manager) manager->recount(object(), true);
}

void tictacBallscript::onTriggerExit(Collider& other) {
    if (!isCellTag(other.object().tag())) return;
    if (cellsInside_ > 0) --cellsInside_;
    if (tictacBallManager* manager = tictacBallManager::instance.get()) manager->recount(object(), false);
}

void tictacBallscript::balldestroy() { scene().destroy(object()); }

// Clears the listed balls, whether in a cell or not, and normally the one running this too.
void tictacBallscript::objclearftn() {
    tictacBallManager* manager = tictacBallManager::instance.get();
    if (!manager) return;
    // The ball waiting on the stand is not on the board: it stays, and the
    // game goes on with it.
    SceneObject* waiting = manager->objBall.get();
    std::vector<Handle<SceneObject>> kept;
    for (const auto& handle : manager->ballslist) {
        SceneObject* o = handle.get();
        if (!o) continue;
        if (o == waiting)
            kept.push_back(handle);
        else
            scene().destroy(*o);
    }
    manager->ballslist = std::move(kept);
    manager->count = 0;
}

// Reopens the gate, so the next ball need not wait for a timer.
void tictacBallscript::Destroyball() {
    if (tictacBallManager* manager = tictacBallManager::instance.get()) manager->ballready = true;
    scene().destroy(object());
}

}  // namespace tb
