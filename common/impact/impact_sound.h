#pragma once
// ImpactSound: a clink on every collision of its object that is harder than
// `noiseThreshold`: a random clip of `sounds` on `stonesource`, its volume
// the impact speed / 5 (full at 5 units a second), its pitch jittered by up
// to `randomPitch` either way so that repeated knocks never sound the same.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace tb {

class ImpactSound : public Behaviour {
public:
    // Impact speed (units a second) at which a clink plays at full volume.
    static constexpr float kSpeedAtFullVolume = 5.0f;

    Handle<AudioSource> stonesource;
    std::vector<AudioClipPtr> sounds;
    float noiseThreshold = 0.5f;  // impacts at or below this speed are silent
    float randomPitch = 0.28f;

    static void reflect(Reflection<ImpactSound>& r);

    void onCollisionEnter(const Collision& collision) override;

    // Plays `clip` at `pitch` ± a random part of `randomPitch` and `volume`;
    // with `waitForComplete`, nothing while the source still plays.
    void Play(AudioClipPtr clip, float pitch, float randomPitch, float volume, bool waitForComplete);
};

}  // namespace tb
