/*
 * Converts finger movement into turning and climbing of the nut, with sound, glints and end stops.
 * Each update first clamps the height, then reads the finger, so a step past an end is put right
 * one frame later. The `activate` flag and the ratchet are shared with activatenut through its
 * static instance.
 */
#include "games/toys/screw/screw_rotate.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/math/quat.h"
#include "games/toys/screw/activatenut.h"

namespace tb {
namespace {

// A 10 pixel drag turns the nut 3.5 degrees and, with the next constant, lifts it 0.00875.
constexpr float kDegreesPerPixel = 0.1f * 3.5f;
constexpr float kRisePerPixel = 0.00025f * 3.5f;
constexpr float kVolumePixels = 100.0f;  // a move this long in one frame plays at full volume
constexpr float kRatchetTail = 0.25f;

}  // namespace

AudioSource* screwRotate::ratchet() {
    activatenut* picker = activatenut::instance.get();
    return picker ? picker->mysource.get() : nullptr;
}

void screwRotate::update() {
    // Runs before the early return, so the nut is clamped even when no finger is followed.
    keepOnTheBolt();
    activatenut* picker = activatenut::instance.get();
    const Input& in = input();
    if (!picker || !picker->activate || in.touchCount() != 1) return;
    const Touch finger = in.getTouch(0);
    if (finger.phase == TouchPhase::Moved) {
        turn(finger.deltaPosition.x, length(finger.deltaPosition));
    } else if (finger.phase == TouchPhase::Ended) {
        picker->activate = false;
        setEnabled(false);
        startRoutine(myroutine());
    }
}

// Stops the glints however the behaviour gets disabled, not just when the finger lifts.
void screwRotate::onDisable() { setGlinting(false); }

void screwRotate::keepOnTheBolt() {
    const float height = transform().position().y;
    const bool above = height > endpoint, below = height < startpoint;
    if (above) transform().setPosition({0.0f, endpoint, 0.0f});
    if (below) transform().setPosition({0.0f, startpoint, 0.0f});
    // A little ring of light the moment the nut runs into either end.
    if ((above || below) && !atAnEnd_)
        if (ParticleSystem* ring = stopRing.get()) {
            // The nut is already clamped here, so the ring appears exactly at the end it hit.
            ring->object().transform().setPosition(transform().position());
            ring->play();
            if (AudioSource* clunk = ring->object().get<AudioSource>()) clunk->play();
        }
    // The flag clears only strictly between the ends. After a clamp from 1.70 to 1.68 the nut sits
    // exactly on the end, the flag stays set, and the ring does not play again.
    if (above || below) atAnEnd_ = true;
    if (height > startpoint && height < endpoint) atAnEnd_ = false;
}

void screwRotate::turn(float dx, float movement) {
    const float height = transform().position().y;
    AudioSource* sound = ratchet();
    if (height > startpoint && height < endpoint) {
        transform().setRotation(transform().rotation() * angleAxis(dx * kDegreesPerPixel, Vec3::up()));
        if (sound) {
            // A 50 pixel move in one frame plays at half volume.
            sound->setVolume(movement / kVolumePixels);
            if (!sound->isPlaying()) sound->play();
        }
        setGlinting(movement > 0.0f);
    } else {
        if (sound) sound->stop();
        setGlinting(false);
    }
    // Unlike the turning above, this includes the ends themselves; otherwise a nut resting on an
    // end could never be dragged away.
    if (height >= startpoint && height <= endpoint) transform().setPosition({0.0f, height + dx * kRisePerPixel, 0.0f});
}

void screwRotate::setGlinting(bool on) {
    ParticleSystem* sparks = glints.get();
    if (!sparks) return;
    if (on && !sparks->isPlaying()) sparks->play();
    if (!on && sparks->isPlaying()) sparks->stop();
}

Routine screwRotate::myroutine() {
    co_await wait(kRatchetTail);
    // Looked up again after the wait, since the picker may be gone by then.
    if (AudioSource* sound = ratchet()) sound->stop();
}

}  // namespace tb
