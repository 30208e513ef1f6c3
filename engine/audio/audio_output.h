#pragma once
// Where the audio system's voices are rendered. One output per process,
// opened on first use: OpenAL Soft when a device opens, otherwise the null
// output, which accepts every call and renders nothing. TOYBOX_AUDIO=null
// picks the null output without touching OpenAL; ALSOFT_DRIVERS=null gives
// an OpenAL device that renders nothing (what headless runs use).
//
// Opening is quiet: OpenAL Soft's log level is set to 0 unless the user set
// ALSOFT_LOGLEVEL, and what the system's sound libraries print while a
// device is probed is discarded. The device closes at exit, joining its
// mixer threads.
//
// The output only renders: the audio system keeps every playback state
// (positions, ends, pauses) from the scene's clock and tells the output
// what to sound.
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace tb {

class AudioOutput {
public:
    static constexpr int kNoVoice = -1;
    // The most voices one output renders at once.
    static constexpr int kMaxVoices = 32;

    virtual ~AudioOutput() = default;

    // "openal" or "null".
    virtual std::string_view name() const = 0;

    // A voice to render into, or kNoVoice when all are taken.
    virtual int createVoice() = 0;
    virtual void destroyVoice(int voice) = 0;
    // Readies `clip` at `offset` seconds, held: it sounds from the first
    // setPaused(voice, false). The device buffer is made once per clip.
    virtual void load(int voice, const AudioClipPtr& clip, float offset) = 0;
    // Linear gain 0..1, playback rate (> 0) and looping.
    virtual void set(int voice, float gain, float pitch, bool loop) = 0;
    // Holds or resumes; a voice whose clip ran out stays silent.
    virtual void setPaused(int voice, bool paused) = 0;
    // Silences the voice and lets go of its clip.
    virtual void stop(int voice) = 0;
    // Closes the device (joining its threads); afterwards every call is
    // accepted and nothing renders.
    virtual void close() {}
};

// The process's output, opened on the first call.
AudioOutput& audioOutput();

// True when the process output (opened by this call if it was not yet) is
// the null output because no sound device opened, as opposed to one asked
// for with TOYBOX_AUDIO=null. The engine says nothing about it itself: a
// window run tells the player, headless runs stay quiet.
bool audioDeviceMissing();

}  // namespace tb
