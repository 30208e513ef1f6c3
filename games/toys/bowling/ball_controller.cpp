/*
 * Lets a finger slide the ball sideways, matches the rolling sound to its speed and ends the set
 * at the lane's end. A press stores the reference values that later drags are measured against, so
 * onPointerDown has to come before onPointerDrag. The sound, the current ball and pins, and the
 * restart all belong to the BowlingGameManager instance, without which the ball neither sounds nor
 * ends a set.
 */
#include "games/toys/bowling/ball_controller.h"

#include <algorithm>
#include <cmath>

#include "common/impact/impact_volume.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "games/toys/bowling/bowling_game_manager.h"

namespace tb {

void BallController::reflect(Reflection<BallController>& r) {
    r.field("dragThreshold", &BallController::dragThreshold);
    r.field("oldPosition", &BallController::oldPosition);
    r.field("newPosition", &BallController::newPosition);
    r.field("screenPoint", &BallController::screenPoint);
    r.field("offset", &BallController::offset);
}

void BallController::onPointerDown() {
    CameraView* camera = mainCamera(scene());
    if (!camera) return;
    oldPosition = input().mousePosition();
    screenPoint = camera->worldToScreenPoint(transform().position());
    // Keeps the gap between ball and finger at the ball's own depth, so the ball doesn't jump to
    // the finger when a drag begins.
    offset = transform().position() - camera->screenToWorldPoint({oldPosition.x, oldPosition.y, screenPoint.z});
}

void BallController::onPointerDrag() {
    CameraView* camera = mainCamera(scene());
    if (!camera) return;
    newPosition = input().mousePosition();
    // The distance is taken from the press, not from the last drag: 29 pixels still slides, 30
    // doesn't, and coming back into the band resumes the slide.
    if (std::fabs(newPosition.y - oldPosition.y) >= dragThreshold) return;
    const Vec3 point = camera->screenToWorldPoint({newPosition.x, newPosition.y, screenPoint.z});
    Vec3 at = transform().position();
    // With an offset of -0.05, a finger at x = 0.4 puts the ball at 0.35, and one at 0.7 gives
    // 0.65, held to 0.5.
    at.x = std::clamp(point.x + offset.x, -kLaneHalfWidth, kLaneHalfWidth);
    transform().setPosition(at);
}

void BallController::fixedUpdate() {
    BowlingGameManager* manager = BowlingGameManager::instance.get();
    const Rigidbody* body = object().get<Rigidbody>();
    if (!manager || !body || !manager->ballrolling) return;
    manager->ballrolling->setVolume(volumeForSpeed(length(body->velocity()), kSpeedAtFullVolume));
}

// The zone at the end of the lane ends this ball's set: a ball that bounces
// back out and in again must not place a second set.
void BallController::onTriggerEnter(Collider& other) {
    if (ended_ || !other.object().compareTag("restart")) return;
    BowlingGameManager* manager = BowlingGameManager::instance.get();
    if (!manager) return;
    ended_ = true;
    manager->callagainstart();
    if (manager->ballrolling) manager->ballrolling->object().setActive(false);
    // The old set stays in view for the same delay that the manager waits before placing the next
    // one.
    if (SceneObject* ball = manager->insball.get()) scene().destroy(*ball, BowlingGameManager::kNextSetDelay);
    if (SceneObject* pins = manager->inspins.get()) scene().destroy(*pins, BowlingGameManager::kNextSetDelay);
}

}  // namespace tb
