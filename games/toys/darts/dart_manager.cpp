/*
 * Turns a short pull into a dart throw and scores it. The update step follows a single touch and
 * on release starts Launch, which moves the target to the aimed point and tweens the dart there.
 * When the height tween ends, Shadow scores the target's position; later dartpos puts the dart
 * back at the pose stored in start. The isLaunching flag blocks a second throw during the flight,
 * and a new throw cancels a return that is still pending.
 */
#include "games/toys/darts/dart_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics3d/physics.h"
#include "games/toys/darts/rules/dartboard.h"
#include "platform/log.h"

namespace tb {
namespace {

// The bull zone and the height the flight speed is measured from, in the
// world as the board is placed.
constexpr float kBullHalfWidth = 0.18f;
constexpr float kBullLow = 1.96f;
constexpr float kBullHigh = 2.31f;
constexpr float kFullSpeedHeight = 2.17f;
constexpr float kSlowdownScale = -3.41f;
constexpr float kLongestGrab = 0.5f;
constexpr float kShortestPull = 1.0f;
constexpr float kReturnDelay = 0.7f;

// "MISS", "7", "25", "T20 · 60", "BULL · 50": the call, and the points where they differ from it.
std::string scoreLine(const darts::Throw& hit) {
    const std::string call = hit.call();
    const std::string points = std::to_string(hit.points);
    if (hit.ring == darts::Ring::Miss || call == points) return call;
    return call + " \u00b7 " + points;
}

}  // namespace

void DartManager::reflect(Reflection<DartManager>& r) {
    r.field("audioSources", &DartManager::audioSources);
    r.field("speed", &DartManager::speed);
    r.field("dart", &DartManager::dart);
    r.field("target", &DartManager::target);
    r.field("left", &DartManager::left);
    r.field("right", &DartManager::right);
    r.field("up", &DartManager::up);
    r.field("down", &DartManager::down);
    r.field("initialPosition", &DartManager::initialPosition);
    r.field("initialRotation", &DartManager::initialRotation);
    r.field("initialTouchPosition", &DartManager::initialTouchPosition);
    r.field("finalTouchPosition", &DartManager::finalTouchPosition);
    r.field("launchValue", &DartManager::launchValue);
    r.field("beginPhase", &DartManager::beginPhase);
    r.field("endPhase", &DartManager::endPhase);
    r.field("inputOn", &DartManager::inputOn);
    r.field("inputPosition", &DartManager::inputPosition);
    r.field("dartCamera", &DartManager::dartCamera);
    r.field("layerMask", &DartManager::layerMask);
    r.field("touchTime", &DartManager::touchTime);
    r.field("isTouched", &DartManager::isTouched);
    r.field("isLaunching", &DartManager::isLaunching);
    r.field("trail", &DartManager::trail);
    r.field("boardCentre", &DartManager::boardCentre);
    r.field("boardRadius", &DartManager::boardRadius);
    r.field("scoreCard", &DartManager::scoreCard);
    r.field("scoreText", &DartManager::scoreText);
    r.field("lastScore", &DartManager::lastScore);
    r.field("hitEffect", &DartManager::hitEffect);
    r.field("bullEffect", &DartManager::bullEffect);
    r.field("hint", &DartManager::hint);
    r.method("Shadow", &DartManager::Shadow);
    // Launch schedules and cancels this one by its name, so the string has to match there.
    r.method("dartpos", &DartManager::dartpos);
}

void DartManager::awake() { instance = this; }

void DartManager::onDestroy() {
    // Leaves the handle alone if another manager has taken it over.
    if (instance.get() == this) instance.reset();
}

void DartManager::start() {
    instance = this;
    if (SceneObject* d = dart.get()) {
        // The pose the dart has in the scene at this point becomes the rest pose for each later
        // throw.
        initialPosition = d->transform().position();
        initialRotation = d->transform().rotation();
    }
}

Vec3 DartManager::worldPointOfInput() const {
    const Camera* view = dartCamera.get();
    if (!view) return {};
    const Vec3 p = view->screenToWorldPoint(inputPosition);
    return {p.x, p.y, 0.0f};
}

void DartManager::update() {
    Camera* view = dartCamera.get();
    // With no finger or more than one, the position and both phase flags keep their last values;
    // only inputOn is cleared.
    if (input().touchCount() == 1) {
        const Touch touch = input().getTouch(0);
        beginPhase = touch.phase == TouchPhase::Began;
        endPhase = touch.phase == TouchPhase::Ended;
        inputOn = true;
        inputPosition = {touch.position.x, touch.position.y, view ? view->transform().position().z : 0.0f};
    } else {
        inputOn = false;
    }

    if (beginPhase && view) {
        RaycastHit hit;
        const Ray ray = view->screenPointToRay({inputPosition.x, inputPosition.y});
        // A pull counts only if it begins on a collider in layerMask within 100 units. The touch
        // timer restarts here.
        if (Physics::raycast(scene(), ray, hit, 100.0f, layerMask)) {
            initialTouchPosition = worldPointOfInput();
            touchTime = 0.0f;
            isTouched = true;
        }
    }
    if (inputOn && isTouched) touchTime += deltaTime();
    if (endPhase) {
        if (!isLaunching && touchTime < kLongestGrab && isTouched) {
            finalTouchPosition = worldPointOfInput();
            // Start minus end, so a pull downwards in world space is positive: from y = 2.0 to y =
            // 0.5 gives 1.5. The test below uses the opposite sign, and -1.5 <= -1 starts a throw.
            launchValue = {initialTouchPosition.x - finalTouchPosition.x,
                           initialTouchPosition.y - finalTouchPosition.y};
            if (finalTouchPosition.y - initialTouchPosition.y <= -kShortestPull) startRoutine(Launch());
        }
        // endPhase stays true after the finger has gone, so clearing this is what keeps one
        // release from launching again in later frames.
        isTouched = false;
    }
}

void DartManager::restPose() {
    if (SceneObject* d = dart.get()) {
        d->transform().setPosition(initialPosition);
        d->transform().setRotation(initialRotation);
    }
}

Routine DartManager::Launch() {
    logInfo("detected");
    // A return still pending from the last throw would pull this dart out of the air.
    cancelInvoke("dartpos");
    TrailRenderer* ribbon = trail.get();
    if (ribbon) {
        // Emission stays off and old points are cleared until the dart is back at rest, so that no
        // ribbon is drawn across that jump.
        ribbon->emitting = false;
        ribbon->object().setActive(true);
        ribbon->clear();
    }
    Play(launch, 1.0f, 0.05f, 1.0f, 0, false);
    isLaunching = true;
    setActive(scoreCard, false);
    if (SceneObject* tip = hint.get()) tip->setActive(false);

    // Sideways pull is limited to 3 units each way and spread over the distance between the left
    // and right markers, centred on x = 0. A pull of 3 thus lands half that distance from the
    // middle.
    const float pullX = std::clamp(launchValue.x, -3.0f, 3.0f);
    // Maps a pull of 1 to 6 units onto 0 to 5. The shortest accepted pull aims at the down marker,
    // 3.5 aims halfway and 6 or more at the up marker.
    const float pullY = std::clamp(launchValue.y, 1.0f, 6.0f) - 1.0f;
    Transform* aim = target.get();
    if (aim && left && right && up && down) {
        const float x = pullX * (right->position().x - left->position().x) / 6.0f;
        const float y = down->position().y + (up->position().y - down->position().y) * clamp01(pullY / 5.0f);
        aim->setPosition({x, y, aim->position().z});
    }
    const float aimY = aim ? aim->position().y : kFullSpeedHeight;
    // Higher aims fly longer. At 2.17 or below m is 1 and the flight lasts speed seconds; at 3.0
    // it is about 0.76, so the flight takes about 1.3 times as long. The lower bound of 0.5 caps
    // it at twice.
    const float m = std::clamp((aimY - kFullSpeedHeight) / kSlowdownScale + 1.0f, 0.5f, 1.0f);
    const float flight = speed / m;

    restPose();
    co_await nextFrame();
    co_await nextFrame();

    // Fetched again after the waits, since objects may have been destroyed during those frames.
    SceneObject* d = dart.get();
    if (TrailRenderer* live = trail.get()) live->emitting = true;
    if (d && aim) {
        Transform& t = d->transform();
        const Vec3 to = aim->position();
        const Vec3 along = to - t.position();
        // Too short a vector has no usable direction, so the dart then keeps its rest rotation.
        if (length(along) > 1e-5f) t.setRotation(lookRotation(along));
        const Vec3 euler = t.eulerAngles();
        // Only the pitch changes, easing to 0 so that the dart is level when it arrives; yaw and
        // roll stay as aimed.
        tweenRotateEuler(t, {0.0f, euler.y, euler.z}, flight).ease(Ease::Linear);
        tweenMoveX(t, to.x, flight).ease(Ease::Linear);
        tweenMoveZ(t, to.z, flight).ease(Ease::Linear);
        // Height follows its own curve while x and z run evenly, which shapes the arc. Only this
        // tween reports the end, so Shadow runs once per throw, and the handle covers a manager
        // destroyed in mid-flight.
        tweenMoveY(t, to.y, flight).ease(curvaY).onComplete([self = Handle<DartManager>(this)] {
            if (DartManager* game = self.get()) game->Shadow();
        });
    }
    // The extra 0.1 s lets the tweens finish before the next throw is allowed. The dart then stays
    // in the board for 0.7 s more unless a new launch takes it.
    co_await wait(flight + 0.1f);
    isLaunching = false;
    invoke("dartpos", kReturnDelay);
}

void DartManager::Shadow() {
    Play(stuck, 1.0f, 0.05f, 1.0f, 0, false);
    const Transform* aim = target.get();
    if (!aim) return;
    const Vec3 at = aim->position();
    if (ParticleSystem* puff = hitEffect.get()) {
        puff->transform().setPosition(at);
        puff->emit(12);
    }
    if (const Transform* centre = boardCentre.get(); centre && boardRadius > 0.0f) {
        const Vec3 c = centre->position();
        // Offsets are passed as fractions of the board's radius: with a radius of 1.5, a hit 0.75
        // to the right becomes 0.5.
        const darts::Throw hit = darts::scoreAt((at.x - c.x) / boardRadius, (at.y - c.y) / boardRadius);
        lastScore = hit.points;
        if (Text* label = scoreText.get()) {
            label->text = scoreLine(hit);
        }
        if (SceneObject* card = scoreCard.get()) {
            card->setActive(true);
            // Starts small and grows to full size; the OutBack ease overshoots a little before it
            // settles.
            card->transform().setLocalScale({0.6f, 0.6f, 1.0f});
            tweenScale(card->transform(), {1, 1, 1}, 0.25f).ease(Ease::OutBack);
        }
    }
    // This zone is fixed in world coordinates, apart from boardCentre and boardRadius, so moving
    // or resizing the board means changing the constants too.
    if (at.x >= -kBullHalfWidth && at.x <= kBullHalfWidth && at.y >= kBullLow && at.y <= kBullHigh) {
        // Uses channel 1 so that the applause does not cut off the stuck sound on channel 0.
        Play(applause, 1.0f, 0.0f, 1.0f, 1, false);
        if (ParticleSystem* cheer = bullEffect.get()) cheer->play();
    }
}

void DartManager::dartpos() {
    // Switched off before the dart moves, so the way back leaves no ribbon.
    if (TrailRenderer* ribbon = trail.get()) ribbon->object().setActive(false);
    restPose();
}

void DartManager::Play(const AudioClipPtr& clip, float pitch, float randomPitch, float volume, int channel,
                       bool waitForComplete) {
    // A channel without a source is skipped silently. With waitForComplete a sound still playing
    // is left to finish; otherwise the new clip replaces it.
    if (channel < 0 || channel >= static_cast<int>(audioSources.size())) return;
    AudioSource* source = audioSources[static_cast<std::size_t>(channel)].get();
    if (!source || (waitForComplete && source->isPlaying())) return;
    // A pitch of 1 with a spread of 0.05 plays between 0.95 and 1.05, so repeated throws do not
    // sound identical.
    source->pitch = pitch + random().range(-randomPitch, randomPitch);
    source->setVolume(volume);
    source->setClip(clip);
    source->play();
}

}  // namespace tb
