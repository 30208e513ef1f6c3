#pragma once
// A small multi-channel player: each channel is one audio source, so a
// sound on one channel never cuts another's. The sliding tiles play knocks
// on channel 0 and the sliding hiss on channel 1.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"

namespace tb {

class SoundManager : public Behaviour {
public:
    // The player of the running game; none outside it.
    inline static Handle<SoundManager> Instance;

    std::vector<Handle<AudioSource>> Soundsources;  // one source per channel

    static void reflect(Reflection<SoundManager>& r) { r.field("Soundsources", &SoundManager::Soundsources); }

    void awake() override;
    // Plays `clip` from the start on `channel` at `pitch` plus a random
    // offset within +-`randomPitch` and at `volume`. With `waitForComplete`
    // a channel still playing is left alone. A channel that does not exist,
    // or a missing clip, plays nothing.
    void Play(const AudioClipPtr& clip, float pitch, float randomPitch, float volume, int channel,
              bool waitForComplete);
};

}  // namespace tb
