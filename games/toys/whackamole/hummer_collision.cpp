/*
 * Scores what the hammer's head touches. A mole sets the hit flag, sinks and adds a point; the
 * board counts as a miss only while that flag is clear. Either result spawns its effect, plays its
 * sound and shows a marker that a delayed call hides again.
 */
#include "games/toys/whackamole/hummer_collision.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "games/toys/whackamole/wam_manager.h"
#include "platform/log.h"

namespace tb {

void HummerCollision::reflect(Reflection<HummerCollision>& r) {
    r.field("ismolehit", &HummerCollision::ismolehit);
    r.field("ptshit", &HummerCollision::ptshit);
    r.field("ptsmissed", &HummerCollision::ptsmissed);
    r.field("score", &HummerCollision::score);
    r.field("scoreint", &HummerCollision::scoreint);
    r.field("hitsound", &HummerCollision::hitsound);
    r.field("misssound", &HummerCollision::misssound);
    r.field("hitEffect", &HummerCollision::hitEffect);
    r.field("missEffect", &HummerCollision::missEffect);
    // These methods are called by name, from invoke and from the swing's animation event, so the
    // strings must match those used there.
    r.method("Turnoffbool", &HummerCollision::Turnoffbool);
    r.method("turnoffhitpts", &HummerCollision::turnoffhitpts);
    r.method("turnoffmissedpts", &HummerCollision::turnoffmissedpts);
}

void HummerCollision::onTriggerEnter(Collider& other) {
    SceneObject& struck = other.object();
    if (struck.compareTag("mole")) {
        // The head can meet the board in the same swing, and this flag keeps that contact from
        // also counting as a miss.
        ismolehit = true;
        logInfo("mole hit");
        sinkMole(struck);
        spawnAt(hitEffect, struck.transform().position());
        setActive(ptshit, true);
        invoke("turnoffhitpts", 0.5f);
        if (AudioSource* sound = hitsound.get()) sound->play();
        ++scoreint;
        if (Text* label = score.get()) label->text = std::to_string(scoreint);
    } else if (struck.compareTag("Board") && !ismolehit) {
        logInfo("board hit");
        // The hammer's root stands on the spot the finger chose.
        const SceneObject* hammer = object().parent();
        // The head moves along an arc, so the parent's position is used; without a parent, its own
        // has to do.
        spawnAt(missEffect, (hammer ? hammer->transform() : transform()).position());
        setActive(ptsmissed, true);
        invoke("turnoffmissedpts", 0.5f);
        if (AudioSource* sound = misssound.get()) sound->play();
    }
}

void HummerCollision::Turnoffbool() { ismolehit = false; }
void HummerCollision::turnoffhitpts() { setActive(ptshit, false); }
void HummerCollision::turnoffmissedpts() { setActive(ptsmissed, false); }

void HummerCollision::spawnAt(const Template& effect, Vec3 at) {
    // An empty template spawns nothing, so effects are optional.
    if (effect) scene().spawn(effect, at, Quat{}, nullptr);
}

}  // namespace tb
