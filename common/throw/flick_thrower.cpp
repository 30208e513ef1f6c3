/*
 * Runs a flick throw as a cycle of three states. While charging, a ball is made and awaited until
 * it reaches the shot point; a press on a ball followed by the first pointer movement starts the
 * aim; the release throws it, and a timeout destroys it. Both endings go through dropBall, which
 * clears the handles and returns to charging. The ball and its body are held by handles that can
 * become empty, so they are looked up again at each use. Between snap and throw the physics step
 * can hold the ball still.
 */
#include "common/throw/flick_thrower.h"

#include "common/throw/flick_ball.h"
#include "engine/anim/tween.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"

namespace tb {

// ballBody is the one field registered under a name chosen by the caller; the others have fixed
// names.
void FlickThrower::reflectShot(TypeReflector& r, const std::string& bodyName) {
    r.field("cameraForShooter", &FlickThrower::cameraForShooter);
    r.field("ballTemplate", &FlickThrower::ballTemplate);
    r.field("shotPoint", &FlickThrower::shotPoint);
    r.field("targetZ", &FlickThrower::targetZ);
    r.field("shotPowerMin", &FlickThrower::shotPowerMin);
    r.field("shotPowerMax", &FlickThrower::shotPowerMax);
    r.field("offsetY", &FlickThrower::offsetY);
    r.field("shotTimeMin", &FlickThrower::shotTimeMin);
    r.field("shotTimeMax", &FlickThrower::shotTimeMax);
    r.field("torque", &FlickThrower::torque);
    r.field("timeoutForShot", &FlickThrower::timeoutForShot);
    r.field("shotPower", &FlickThrower::shotPower);
    r.field("direction", &FlickThrower::direction);
    r.field("objBall", &FlickThrower::objBall);
    r.field(bodyName, &FlickThrower::ballBody);
    r.field("startTime", &FlickThrower::startTime);
    r.field("touchPos", &FlickThrower::touchPos);
    r.field("state", &FlickThrower::state);
    r.field("hint", &FlickThrower::hint);
    r.method("ChargeBall", &FlickThrower::ChargeBall);
    r.method("CheckTrigger", &FlickThrower::CheckTrigger);
    r.method("CheckShot", &FlickThrower::CheckShot);
    r.method("ShootBall", &FlickThrower::ShootBall);
}

void FlickThrower::update() {
    if (inputHeld()) return;
    // A ball that vanished while ready or being aimed sends the state back to charging, and the
    // switch below can then make a new one in the same frame.
    if (state != ShotState::Charging && !objBall.get()) dropBall(false);
    switch (state) {
        case ShotState::Charging:
            ChargeBall();
            CheckTrigger();
            break;
        case ShotState::Ready:
            CheckTrigger();
            break;
        case ShotState::DirectionAndPower:
            CheckShot();
            break;
    }
}

void FlickThrower::fixedUpdate() {
    // A charging ball is left alone because it still has to travel to the shot point.
    if (!style_.holdStill || inputHeld() || state == ShotState::Charging) return;
    Rigidbody* body = ballBody.get();
    if (!body) return;
    // Zeroed velocities alone would let gravity sink the ball a little every
    // step: it floats while held, and gets its gravity back when it goes.
    if (heldBody_ != ballBody) {
        // The previous body gets its own gravity setting back before the new one's is remembered;
        // otherwise that setting would be overwritten and lost.
        releaseHold();
        heldBody_ = ballBody;
        heldUsedGravity_ = body->useGravity;
        body->useGravity = false;
    }
    body->setVelocity({});
    body->setAngularVelocity({});
}

// May be called repeatedly: the handle is cleared, so a second call changes nothing. The
// remembered setting is restored, so a body that had no gravity before stays without it.
void FlickThrower::releaseHold() {
    if (Rigidbody* held = heldBody_.get()) held->useGravity = heldUsedGravity_;
    heldBody_.reset();
}

void FlickThrower::ChargeBall() {
    if (!objBall.get() && mayMakeBall()) {
        if (SceneObject* ball = makeBall()) {
            objBall = ball;
            ballBody = ball->get<Rigidbody>();
        }
    }
    SceneObject* ball = objBall.get();
    const Transform* point = shotPoint.get();
    if (!ball || !point) return;
    // Until the ball is within the snap distance the state stays as it is, and the check repeats
    // on the next update.
    if (length(ball->transform().position() - point->position()) > kSnapDistance) return;
    ball->transform().setPosition(point->position());
    state = ShotState::Ready;
}

void FlickThrower::CheckTrigger() {
    const Vec2 pointer = input().mousePosition();
    // A negative x means no press is waiting. The clock starts at the first movement, not at the
    // press: pressed at 1.0 s, moved at 1.5 s and released at 1.8 s counts as 0.3 s.
    if (touchPos.x >= 0.0f) {
        if (pointer == touchPos) return;
        touchPos.x = -1.0f;
        startTime = time();
        state = ShotState::DirectionAndPower;
        return;
    }
    if (!input().getMouseButtonDown(0)) return;
    const Camera* camera = cameraForShooter.get();
    if (!camera) return;
    RaycastHit hit;
    if (!Physics::raycast(scene(), camera->screenPointToRay(pointer), hit, kPressReach, Physics::kAllLayers)) return;
    // The collider may sit on a child of the ball, so the component is searched for up through the
    // parents.
    FlickBall* ball = hit.collider ? hit.collider->object().getInParent<FlickBall>() : nullptr;
    if (!ball || ball->isActive) return;
    ball->isActive = true;
    touchPos = pointer;
    shotPower = 0.0f;
    // The ball swells a little under the finger: it has been picked up.
    Transform& held = ball->transform();
    // Two yoyo loops go out and back, so the scale ends where it began.
    tweenScale(held, held.localScale() * 1.12f, 0.07f).loops(2, LoopType::Yoyo).ease(Ease::OutQuad);
}

void FlickThrower::CheckShot() {
    // A blocked shot skips the release and the timeout as well as the aiming.
    if (shotBlocked()) return;
    whileAiming();
    if (input().getMouseButtonUp(0)) {
        // The throw comes before dropBall, which clears the body it needs. Passing false leaves
        // the thrown ball in the scene and only forgets it. Because release is tested first,
        // letting go on the frame of the timeout still throws.
        if (objBall.get()) ShootBall(time() - startTime);
        dropBall(false);
        afterRelease();
        return;
    }
    if (time() - startTime > timeoutForShot) {
        dropBall(true);
        afterTimeout();
    }
}

float FlickThrower::flickPowerAt(float elapsed) const {
    return FlickPower{shotPowerMin, shotPowerMax, shotTimeMin, shotTimeMax, style_.powerSlope}.at(elapsed);
}

Vec3 FlickThrower::aimPointAt(Vec2 pointer) const {
    const Camera* camera = cameraForShooter.get();
    return camera ? camera->screenToWorldPoint({pointer.x, pointer.y, targetZ}) : Vec3{};
}

void FlickThrower::ShootBall(float elapseTime) {
    beforeShot();
    // Gravity has to be back before the ball leaves, or it would fly straight on.
    releaseHold();
    setActive(hint, false);
    const Transform* point = shotPoint.get();
    Rigidbody* body = ballBody.get();
    if (!point || !body) return;
    const float power = flickPowerAt(elapseTime);
    direction =
        flickDirection(aimPointAt(input().mousePosition()), point->position(), power, offsetY, style_.aimOriginScale);
    // The lift was worked out from the unscaled power, so the speed scale changes the speed but
    // not the direction: power 6 at scale 2 lifts by offsetY / 6 and leaves at 12.
    shotPower = power * style_.speedScale;
    body->setVelocity(direction * shotPower);
    body->addTorque(point->right() * -torque);
}

SceneObject* FlickThrower::spawnRollingBall(SceneObject* parent, float behind, float impulse) {
    const Transform* point = shotPoint.get();
    if (!ballTemplate || !point) return nullptr;
    SceneObject& ball = scene().spawn(ballTemplate, point->position(), point->rotation(), parent);
    const Vec3 local = point->localPosition();
    ball.transform().setPosition(point->transformPoint({local.x, local.y, local.z - behind}));
    ball.transform().setRotation(point->rotation());
    if (Rigidbody* body = ball.get<Rigidbody>()) {
        // Any velocity from the spawn is cleared, so the impulse alone sets the roll.
        body->setVelocity({});
        body->setAngularVelocity({});
        body->addForce(point->forward() * impulse, ForceMode::Impulse);
    }
    return &ball;
}

void FlickThrower::dropBall(bool destroy) {
    releaseHold();
    if (SceneObject* ball = objBall.get(); ball && destroy) scene().destroy(*ball);
    objBall.reset();
    ballBody.reset();
    state = ShotState::Charging;
}

}  // namespace tb
