/*
 * Turns collisions into clinks: the collision handler filters by speed and picks a clip and
 * volume, and Play puts them on the single audio source.
 */
#include "common/impact/impact_sound.h"

#include <string>

#include "common/impact/impact_volume.h"
#include "engine/core/handle_codec.h"
#include "engine/core/random.h"
#include "engine/math/vec.h"
#include "engine/physics3d/collision.h"

namespace tb {

void ImpactSound::reflect(Reflection<ImpactSound>& r) {
    r.field("stonesource", &ImpactSound::stonesource);
    r.property<ImpactSound, std::vector<std::string>>("sounds", [](const ImpactSound& s) {
        std::vector<std::string> names;
        // A missing clip is listed as an empty name, so positions still match `sounds`.
        for (const AudioClipPtr& clip : s.sounds) names.push_back(clip ? clip->name() : "");
        return names;
    });
    r.field("noiseThreshold", &ImpactSound::noiseThreshold);
    r.field("randomPitch", &ImpactSound::randomPitch);
}

void ImpactSound::onCollisionEnter(const Collision& collision) {
    const float speed = length(collision.relativeVelocity);
    // Written as a negated comparison so that a NaN speed is dropped too.
    if (!(speed > noiseThreshold) || sounds.empty()) return;
    const int pick = random().range(0, static_cast<int>(sounds.size()));
    // A speed of 2 plays at 2 / 5 = 0.4 volume. Not waiting lets a new knock take over the source
    // while an earlier one still sounds.
    Play(sounds[static_cast<std::size_t>(pick)], 1.0f, randomPitch, volumeForSpeed(speed, kSpeedAtFullVolume), false);
}

void ImpactSound::Play(AudioClipPtr clip, float pitch, float randomPitch_, float volume, bool waitForComplete) {
    AudioSource* source = stonesource.get();
    if (!source || !clip) return;
    if (waitForComplete && source->isPlaying()) return;
    // A pitch of 1 with a jitter of 0.28 ends up between 0.72 and 1.28.
    source->pitch = pitch + random().range(-randomPitch_, randomPitch_);
    source->setVolume(volume);
    source->setClip(std::move(clip));
    source->play();
}

}  // namespace tb
