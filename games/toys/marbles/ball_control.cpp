/*
 * Runs the player's marble through one shot after another: aim by dragging, shoot, roll, glide
 * back, count the marbles. The mouse methods only record the aim and raise canShoot; fixedUpdate()
 * applies the impulse, update() waits for the marble to stop, and enablecollider() ends the turn.
 * ballIsStatic is true only while aiming is allowed, so input during the roll and the glide is
 * ignored. The count, the power bar and the restart go through GameManagerMarbles, which may be
 * absent.
 */
#include "games/toys/marbles/ball_control.h"

#include <algorithm>

#include "engine/core/camera_view.h"
#include "engine/core/handle_codec.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "games/toys/marbles/collisionsound.h"
#include "games/toys/marbles/game_manager_marbles.h"

namespace tb {

void BallControl::reflect(Reflection<BallControl>& r) {
    r.field("lineRenderer", &BallControl::lineRenderer);
    r.field("MaxForce", &BallControl::MaxForce);
    r.field("forceModifier", &BallControl::forceModifier);
    r.field("areaAffector", &BallControl::areaAffector);
    r.field("rayLayer", &BallControl::rayLayer);
    r.field("force", &BallControl::force);
    r.field("rgBody", &BallControl::rgBody);
    r.field("startPos", &BallControl::startPos);
    r.field("endPos", &BallControl::endPos);
    r.field("canShoot", &BallControl::canShoot);
    r.field("ballIsStatic", &BallControl::ballIsStatic);
    r.field("test", &BallControl::test);
    r.field("direction", &BallControl::direction);
    r.field("movetofront", &BallControl::movetofront);
    // invoke() schedules enablecollider and againstartmain by these names, so a renamed method
    // needs its string changed here and at the call.
    r.method("MouseDownMethod", &BallControl::MouseDownMethod);
    r.method("MouseNormalMethod", &BallControl::MouseNormalMethod);
    r.method("MouseUpMethod", &BallControl::MouseUpMethod);
    r.method("ClickedPoint", &BallControl::ClickedPoint);
    r.method("enablecollider", &BallControl::enablecollider);
    r.method("againstartmain", &BallControl::againstartmain);
}

void BallControl::awake() { instance = this; }

void BallControl::onDestroy() {
    // Cleared only if it still points here, so a marble that has since taken over as instance is
    // not lost.
    if (instance.get() == this) instance = Handle<BallControl>{};
}

// Returns false and leaves the point untouched when there is no main camera or the ray misses
// rayLayer, so callers can keep their last good point.
bool BallControl::pointOnAimSurface(Vec3& point) {
    CameraView* camera = mainCamera(scene());
    if (!camera) return false;
    const Ray ray = camera->screenPointToRay(input().mousePosition());
    RaycastHit hit;
    if (!Physics::raycast(scene(), ray, hit, Physics::kInfinity, rayLayer)) return false;
    point = hit.point;
    return true;
}

Vec3 BallControl::ClickedPoint() {
    Vec3 point;
    return pointOnAimSurface(point) ? point : Vec3{};
}

// A press off the aim surface has no point to aim from: it must not aim
// from the world's origin.
void BallControl::MouseDownMethod() {
    if (!ballIsStatic) return;
    Vec3 point;
    aimed_ = pointOnAimSurface(point);
    if (!aimed_) return;
    startPos = point;
    endPos = point;
    if (LineRenderer* line = lineRenderer.get()) {
        line->object().setActive(true);
        line->setPosition(0, line->transform().localPosition());
        line->setPosition(1, line->transform().localPosition());
    }
}

void BallControl::MouseNormalMethod() {
    if (!ballIsStatic || !aimed_) return;
    Vec3 point;
    if (pointOnAimSurface(point)) endPos = point;  // off the surface, the last point stands
    // force grows with the drag up to MaxForce, which must not be negative or the clamp's bounds
    // would be reversed. The shot multiplies it by the drag again, so below the cap a drag twice
    // as long gives four times the impulse.
    force = std::clamp(length(endPos - startPos) * forceModifier, 0.0f, MaxForce);
    if (GameManagerMarbles* manager = GameManagerMarbles::instance.get())
        if (Image* bar = manager->powerBar.get()) bar->fillAmount = MaxForce > 0.0f ? force / MaxForce : 0.0f;
    // The negated local point mirrors the finger through the marble, so the line points roughly
    // where the shot will go: a finger at (1, 0, -2) puts the end at (-1, 0, 2).
    if (LineRenderer* line = lineRenderer.get()) line->setPosition(1, -transform().inverseTransformPoint(endPos));
}

void BallControl::MouseUpMethod() {
    if (!ballIsStatic) return;
    if (aimed_) canShoot = true;
    aimed_ = false;
    if (LineRenderer* line = lineRenderer.get()) line->object().setActive(false);
}

void BallControl::fixedUpdate() {
    Rigidbody* body = rgBody.get();
    if (!body) return;
    if (movetofront) {
        // With the collider off the marble glides through the others without knocking them, and
        // with gravity off it does not sink through the board meanwhile.
        if (auto* sphere = object().get<SphereCollider>()) sphere->setEnabled(false);
        body->useGravity = false;
        // Each physics step covers a fixed share of the distance left, so the glide slows as it
        // nears the spot. A share of 0.1 leaves about 0.35 of the way after ten steps; the clamp
        // to 1 prevents overshooting.
        const float step = std::clamp(scene().clock().fixedDeltaTime() * kGlideRate, 0.0f, 1.0f);
        const Vec3 at = transform().position();
        transform().setPosition(at + (kRestingSpot - at) * step);
    }
    if (canShoot) {
        // Lowered first so that one release gives one impulse. test then tells update() to watch
        // for the marble coming to rest.
        canShoot = false;
        ballIsStatic = false;
        test = true;
        direction = startPos - endPos;
        body->addForce(direction * force, ForceMode::Impulse);
        setActive(areaAffector, false);
        if (GameManagerMarbles* manager = GameManagerMarbles::instance.get())
            if (Image* bar = manager->powerBar.get()) bar->fillAmount = 0.0f;
        force = 0.0f;
        startPos = endPos = Vec3{};
    }
}

void BallControl::update() {
    const Rigidbody* body = rgBody.get();
    if (!body || ballIsStatic || !test) return;
    const Vec3 v = body->velocity();
    // The squared speed is compared, so the marble counts as stopped below 0.00001 units per
    // second. Clearing test makes sure the return is scheduled once per shot.
    if (dot(v, v) >= 1e-10f) return;
    test = false;
    movetofront = true;
    invoke("enablecollider", kGlideTime);
}

void BallControl::enablecollider() {
    movetofront = false;
    if (auto* sphere = object().get<SphereCollider>()) sphere->setEnabled(true);
    ballIsStatic = true;
    if (Rigidbody* body = rgBody.get()) {
        body->useGravity = true;
        body->setAngularVelocity({});
    }
    // The marble looks the same however it has rolled; upright again, the
    // area it carries lies flat on the board.
    transform().setRotation(Quat{});
    setActive(areaAffector, true);

    GameManagerMarbles* manager = GameManagerMarbles::instance.get();
    if (!manager) return;
    // The count is rebuilt from zero each turn out of the marbles whose inn flag is still set. All
    // of them are stopped on the way, so the next shot starts on a still board.
    manager->totalmarbles = 0;
    if (SceneObject* set = manager->greenmarbles.get()) {
        for (const auto& marble : set->children()) {
            if (auto* body = marble->get<Rigidbody>()) {
                body->setVelocity({});
                body->setAngularVelocity({});
            }
            if (auto* sound = marble->get<collisionsound>(); sound && sound->inn) ++manager->totalmarbles;
            manager->showCount();
        }
    }
    manager->showCount();
    // A missing set also counts as zero and ends the round. The set is destroyed after the loop
    // over its children has finished, and the new round waits half a second.
    if (manager->totalmarbles == 0) {
        if (SceneObject* set = manager->greenmarbles.get()) scene().destroy(*set);
        invoke("againstartmain", 0.5f);
        manager->celebrate();
    }
}

void BallControl::againstartmain() {
    // The manager is looked up afresh because it may have gone during the delay.
    if (GameManagerMarbles* manager = GameManagerMarbles::instance.get()) manager->againstart();
}

}  // namespace tb
