/*
 * Fills in the steps that FlickThrower leaves to this game: makeBall spawns a ball that rolls to
 * the throwing point, and beforeShot plays the throw sound if there is one.
 */
#include "games/throwing/basketball/throwball.h"

#include "games/throwing/basketball/ballscript.h"

namespace tb {

Throwball::Throwball() : FlickThrower(FlickStyle{1.0f, 1.0f, 1.0f, true}) {}

void Throwball::reflect(Reflection<Throwball>& r) {
    reflectShot(r, "ballRigidbody");
    r.field("parentobj", &Throwball::parentobj);
    r.field("offsetZShotPoint", &Throwball::offsetZShotPoint);
    r.field("powerToRoll", &Throwball::powerToRoll);
    r.field("throwSound", &Throwball::throwSound);
}

SceneObject* Throwball::makeBall() {
    SceneObject* ball = spawnRollingBall(parentobj ? &parentobj->object() : nullptr, offsetZShotPoint, powerToRoll);
    // A failed spawn is passed on as null, with no Ballscript added.
    if (ball) ball->add<Ballscript>();
    return ball;
}

void Throwball::beforeShot() {
    if (AudioSource* sound = throwSound.get()) sound->play();
}

}  // namespace tb
