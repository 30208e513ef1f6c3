#pragma once
// A sound emitter on a scene object: plays its clip (once or looping) and
// any number of overlapping one-shots. All sounds are flat (not placed in
// space).
//
// Playback is kept by the scene's AudioSystem from the frame clock, so it is
// the same in every run: a 0.5 s clip at pitch 1 plays for 0.5 s of frames
// (pitch 2: 0.25 s), whatever renders it. A sound started during a frame
// begins advancing in the next frame. Audio runs on unscaled time.
//
// The source stops everything it plays when its object is deactivated or
// destroyed, or the source is disabled. play() and playOneShot() do nothing
// while it is inactive or has no clip.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"

namespace tb {

class AudioSource : public Behaviour {
public:
    // Playback rate: 2 is an octave up and twice as fast. Used within 0..3;
    // 0 holds the sound where it is.
    float pitch = 1.0f;
    bool loop = false;
    // Plays the clip every time the source becomes active. Off unless the
    // template turns it on.
    bool playOnAwake = false;
    // Silences the source; its sounds keep running.
    bool mute = false;

    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip) : clip_(std::move(clip)) {}

    const AudioClipPtr& clip() const { return clip_; }
    // A different clip stops the one playing.
    void setClip(AudioClipPtr clip);
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void setVolume(float volume);

    // Plays the clip from the start (again, if it was playing).
    void play();
    // Stops the clip and every one-shot.
    void stop();
    // Holds the clip and the one-shots where they are; unPause() goes on.
    void pause();
    void unPause();
    // Plays `clip` once over whatever else plays, at volume × volumeScale
    // (0..1), with the source's pitch. When the scene already sounds its most
    // voices, the oldest one-shot gives way.
    void playOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

    // True while the clip or a one-shot plays, including while the global
    // audio pause holds them; false once stopped, over or paused here.
    bool isPlaying() const;
    // Seconds into the clip (0 when it is not playing).
    float time() const;
    // Moves the playing clip to `seconds` (clamped to its length).
    void setTime(float seconds);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    static void reflect(Reflection<AudioSource>& r);

private:
    AudioClipPtr clip_;
    float volume_ = 1.0f;
};

}  // namespace tb
