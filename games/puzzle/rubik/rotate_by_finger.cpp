/*
 * Turns the object about its own centre while a press is dragged, then keeps turning it in the
 * physics step with a decaying speed. The two phases share the axis and the last speed, so the
 * spin-out carries on from the final drag frame. SetStartSpeed enters the second phase directly,
 * without a pointer.
 */
#include "games/puzzle/rubik/rotate_by_finger.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "games/puzzle/rubik/rubixcube_utils.h"

namespace tb {

void RotateByFinger::reflect(Reflection<RotateByFinger>& r) {
    using R = RotateByFinger;
    r.field("rotateSpeed", &R::rotateSpeed);
    r.field("fingerEnable", &R::fingerEnable);
    r.field("touchArea", &R::touchArea);
    r.field("lastMouse", &R::lastMouse);
    r.field("drag", &R::drag);
    r.field("isDragging", &R::isDragging);
    r.field("isMoving", &R::isMoving);
    r.field("lastSpeed", &R::lastSpeed);
    r.field("rotateAxis", &R::rotateAxis);
}

bool RotateByFinger::pointerInWorld(Vec3& out) const {
    const Camera* camera = Camera::main(scene());
    if (!camera) return false;
    const Vec2 screen = input().mousePosition();
    const float depth = distance(camera->transform().position(), transform().position());
    out = camera->screenToWorldPoint({screen.x, screen.y, depth});
    return true;
}

void RotateByFinger::update() {
    Input& in = input();
    if (fingerEnable && in.getMouseButtonDown(0) && !isPointerOverUi(scene())) {
        bool starts = true;
        if (touchArea != TouchArea::Anywhere) {
            const bool onCube = rubixcubeutils::Utils::CastOnCube(scene(), transform(), in.mousePosition()) != nullptr;
            starts = touchArea == TouchArea::InObject ? onCube : !onCube;
        }
        Vec3 p;
        if (starts && pointerInWorld(p)) {
            isDragging = true;
            // SetStartSpeed may have left another decay here, so a finger spin restores its own.
            drag = fingerDrag;
            lastMouse.Clear();
            lastMouse.Push(p);
        }
        // A press frame never turns the cube: with one point held there is no movement to measure
        // yet.
        return;
    }
    if (!isDragging) return;
    const Camera* camera = Camera::main(scene());
    Vec3 p;
    if (!camera || !pointerInWorld(p)) return;
    const Vec3 m = lastMouse.Average();
    // The square root tames long swipes: a gap of 4 gives -2, a gap of 0.25 gives -0.5. The minus
    // sign belongs to the axis below, about which a positive turn would carry the near face
    // against the finger.
    lastSpeed = -std::sqrt(distance(m, p));
    rotateAxis = cross(p - m, camera->transform().position() - transform().position());
    transform().rotateAround(transform().position(), rotateAxis, rotateSpeed * lastSpeed);
    // Pushed after the turn, so the mean covers earlier frames only. A finger held still fills the
    // queue with one point, the gap shrinks to about zero, and a release then gives almost no
    // spin-out.
    lastMouse.Push(p);
    if (in.getMouseButtonUp(0)) {
        isDragging = false;
        isMoving = true;
    }
}

void RotateByFinger::fixedUpdate() {
    if (!isMoving) return;
    // Decays before turning: at 0.9 a speed of -2 becomes -1.8, then -1.62, and passes the cut-off
    // after 73 steps.
    lastSpeed *= drag;
    transform().rotateAround(transform().position(), rotateAxis,
                             lastSpeed * rotateSpeed * DRAG_INDEX * scene().clock().fixedDeltaTime());
    if (std::fabs(lastSpeed) < 0.001f) isMoving = false;
}

void RotateByFinger::SetStartSpeed(Vec3 axis, float speed, float decay) {
    drag = decay;
    lastSpeed = speed;
    rotateAxis = axis;
    // Ends a drag in progress, or the next update would overwrite the speed and axis just set.
    isDragging = false;
    isMoving = true;
}

}  // namespace tb
