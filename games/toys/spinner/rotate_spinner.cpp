/*
 * Turns pointer movement into torque on a 2D body. The per-frame update works out a direction and
 * a power and raises a flag, currentlyRotating for a drag or swing for a flick; the next physics
 * step applies the torque once and clears both flags. While the pointer is down, a routine keeps
 * moving the start of a short sampling window, so drag power reflects recent movement only.
 * Directions are measured about the world origin, so the spinner has to stay there.
 */
#include "games/toys/spinner/rotate_spinner.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/ui/event_system.h"

namespace tb {
namespace {

// Power per world unit moved. A flick of 1.5 units in 0.1 s gives 1.5 * 2.25 / 0.1 = 33.75, which
// a powerFactor of 20 turns into a torque of 675.
constexpr float kDragPower = 2.25f;
// Applied to a flick against the previous one: the power of 33.75 above drops to 7.5 and the
// torque to 150.
constexpr float kBrakeDivisor = 4.5f;
// World units between press and release.
constexpr float kShortestFlick = 0.15f;
constexpr float kQuietBelow = 10.0f;  // degrees per second

}  // namespace

void RotateSpinner::reflect(Reflection<RotateSpinner>& r) {
    r.field("currentlyRotating", &RotateSpinner::currentlyRotating);
    r.field("startPosition", &RotateSpinner::startPosition);
    r.field("endPosition", &RotateSpinner::endPosition);
    r.field("initialPositionForRelease", &RotateSpinner::initialPositionForRelease);
    r.field("startPosition2", &RotateSpinner::startPosition2);
    r.field("endPosition2", &RotateSpinner::endPosition2);
    r.field("difference", &RotateSpinner::difference);
    r.field("startTime", &RotateSpinner::startTime);
    r.field("previousRotationDirection", &RotateSpinner::previousRotationDirection);
    r.field("rotationDirection", &RotateSpinner::rotationDirection);
    r.field("rotationPower", &RotateSpinner::rotationPower);
    r.field("powerFactor", &RotateSpinner::powerFactor);
    r.field("maxTimeInterval", &RotateSpinner::maxTimeInterval);
    r.field("velocityLimit", &RotateSpinner::velocityLimit);
    r.field("crossProduct", &RotateSpinner::crossProduct);
    r.field("normalizedCrossProduct", &RotateSpinner::normalizedCrossProduct);
    r.field("swing", &RotateSpinner::swing);
    r.field("totalPower", &RotateSpinner::totalPower);
    r.field("spinnerBody", &RotateSpinner::spinnerBody);
    r.field("audio", &RotateSpinner::audio);
    r.field("farisCam", &RotateSpinner::farisCam);
    r.field("minPitch", &RotateSpinner::minPitch);
    r.field("maxPitch", &RotateSpinner::maxPitch);
    r.field("flickEffect", &RotateSpinner::flickEffect);
    r.method("IsPointerOverUIObject", &RotateSpinner::IsPointerOverUIObject);
}

// A body assigned beforehand is kept; otherwise the one on this object is used.
void RotateSpinner::start() {
    input().setMultiTouchEnabled(false);
    if (!spinnerBody) spinnerBody = object().get<Rigidbody2D>();
}

bool RotateSpinner::IsPointerOverUIObject() { return eventSystem(scene()).raycast(input().mousePosition()) != nullptr; }

// Without a camera this returns the origin, which gives a zero cross product and so no new
// direction. The depth is right only for a camera that looks along positive z from a negative z.
// With z forced to 0, the cross product of two such points has only a z part.
Vec3 RotateSpinner::pointerWorldPoint() const {
    const Camera* view = farisCam.get();
    if (!view) return {};
    const Vec2 pointer = input().mousePosition();
    const float depth = -view->transform().position().z;  // the spinner's plane, z = 0
    Vec3 p = view->screenToWorldPoint({pointer.x, pointer.y, depth});
    p.z = 0.0f;
    return p;
}

// The sense of the turn from `from` to `to` about the origin: the z of their
// cross product, or `unchanged` when it is 0.
int RotateSpinner::turnSense(Vec3 from, Vec3 to, Vec3& cross, Vec3& normalized, int unchanged) {
    // Qualified because the parameter named cross hides the function.
    cross = tb::cross(from, to);
    const float size = length(cross);
    normalized = size > 0.0f ? cross / size : Vec3{};
    // A still pointer, a point at the centre or a move straight through the centre has no usable
    // sense. For a counter-clockwise example, (1, 0) to (0, 1) gives z = 1.
    if (size <= 0.00001f) return unchanged;
    if (cross.z < 0.0f) return -1;
    if (cross.z > 0.0f) return 1;
    return unchanged;
}

// Never finishes by itself, so whoever starts it must stop it; update does so at the release and
// before starting another.
Routine RotateSpinner::CheckDifference() {
    for (;;) {
        co_await wait(0.1f);
        // From here on difference counts from this point. If the pointer then rests, the drag
        // power falls to 0 even though the finger has travelled far since the press.
        startPosition2 = endPosition2;
    }
}

// Press, hold and release are handled in that order, one per frame. A press or hold over UI is
// skipped, but a release counts anywhere, so the sampling routine is stopped even when the finger
// ends on a button.
void RotateSpinner::update() {
    const Input& in = input();
    if (in.getMouseButtonDown(0) && !IsPointerOverUIObject()) {
        const Vec3 p = pointerWorldPoint();
        // All points start equal, so the first drag step cannot measure from where an earlier drag
        // ended.
        startPosition = initialPositionForRelease = startPosition2 = endPosition = endPosition2 = p;
        startTime = time();
        swing = false;
        if (sampling) stopRoutine(sampling_);
        sampling_ = startRoutine(CheckDifference());
        sampling = true;
    } else if (in.getMouseButton(0) && !IsPointerOverUIObject()) {
        const Vec3 p = pointerWorldPoint();
        endPosition = endPosition2 = p;
        // Passes 0 as the fallback, so a pointer that did not move this frame yields no torque.
        rotationDirection = turnSense(startPosition, p, crossProduct, normalizedCrossProduct, 0);
        currentlyRotating = true;
        difference = endPosition2 - startPosition2;
        // The direction is taken from frame to frame, while the power covers the longer sampling
        // window.
        startPosition = p;
        rotationPower = length(difference) * kDragPower;
    } else if (in.getMouseButtonUp(0)) {
        if (sampling) stopRoutine(sampling_);
        sampling = false;
        // A longer press was a drag, which has already had its torque, so it neither swings nor
        // changes the remembered flick direction.
        if (time() - startTime > maxTimeInterval) return;
        const Vec3 p = pointerWorldPoint();
        const Vec3 q = initialPositionForRelease;
        endPosition = p;
        difference = p - q;
        // Falls back on the direction of the last drag step when press and release lie in line
        // with the centre.
        rotationDirection = turnSense(q, p, crossProduct, normalizedCrossProduct, rotationDirection);
        const float d = length(Vec2{p.x - q.x, p.y - q.y});
        const float t = time() - startTime;
        // Must be read before previousRotationDirection is overwritten below.
        const bool against = previousRotationDirection != 0 && previousRotationDirection != rotationDirection;
        // The check on t prevents a division by zero when press and release share a clock time. A
        // shorter flick leaves rotationPower as it was.
        if (d > kShortestFlick && t > 0.0f)
            rotationPower = length(difference) * kDragPower / t / (against ? kBrakeDivisor : 1.0f);
        swing = true;
        previousRotationDirection = rotationDirection;
        if (ParticleSystem* sparks = flickEffect.get()) sparks->emit(18);
    }
}

// Sets the whirr from the current spin, then applies any waiting torque, then limits the speed.
// velocityLimit must be above 0, as it is a divisor for the pitch and the bound of both clamps.
void RotateSpinner::fixedUpdate() {
    Rigidbody2D* body = spinnerBody.get();
    if (!body) return;
    const float spin = std::fabs(body->angularVelocity());
    if (SceneObject* whirr = audio.get()) {
        const bool audible = spin > kQuietBelow;
        whirr->setActive(audible);
        if (audible) {
            if (AudioSource* source = whirr->get<AudioSource>()) {
                source->setVolume(spin / 1000.0f);
                // At half the limit, 2000 of 4000, the pitch is halfway between 0.6 and 1.9, that
                // is 1.25.
                source->pitch = lerp(minPitch, maxPitch, clamp01(spin / velocityLimit));
            }
        }
    }
    // Several frames may pass between physics steps; only the latest direction and power are
    // applied.
    if (currentlyRotating || swing) {
        const float torque = std::clamp(powerFactor * rotationPower * static_cast<float>(rotationDirection),
                                        -velocityLimit, velocityLimit);
        totalPower = torque;
        body->addTorque(torque);
        // Cleared so that one drag step or flick pushes the body just once.
        currentlyRotating = false;
        swing = false;
    }
    body->setAngularVelocity(std::clamp(body->angularVelocity(), -velocityLimit, velocityLimit));
    // A nearly stopped spinner forgets its direction, so the next flick either way gets full
    // power.
    if (body->angularVelocity() > -kQuietBelow && body->angularVelocity() < kQuietBelow) previousRotationDirection = 0;
}

}  // namespace tb
