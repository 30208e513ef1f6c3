#pragma once
// The scene's audio: every sound its sources play, advanced from the
// scene's clock once a frame (at the end of the frame) and handed to the
// process's output (audio_output.h).
//
// The global pause and volume come from scene.environment() every frame and
// are independent: the pause holds every sound where it is (nothing
// advances or becomes audible; a sound started meanwhile begins when the
// pause ends) and keeps the volume; volume 0 silences without holding.
//
// At most kMaxVoices sounds are rendered at once. When all are taken, a new
// sound takes the place of the oldest one-shot, which ends; a clip started
// by play() that finds no place keeps its time silently until one frees up.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/handle.h"
#include "engine/core/scene_system.h"

namespace tb {

class AudioSource;
class Scene;

class AudioSystem : public SceneSystem {
public:
    static constexpr int kMaxVoices = AudioOutput::kMaxVoices;

    // Renders into the process's output (audioOutput()), opened when the
    // first sound is placed.
    AudioSystem() = default;
    // Renders into `output`, which outlives the system.
    explicit AudioSystem(AudioOutput& output) : output_(&output) {}
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    void endOfFrame(Scene& scene) override;

    // Sounds started and not over (playing, paused or waiting for a place).
    int voiceCount() const { return static_cast<int>(voices_.size()); }
    // Of those, the ones holding one of the kMaxVoices places.
    int placedVoiceCount() const;

private:
    friend class AudioSource;

    struct Voice {
        Handle<AudioSource> source;
        AudioClipPtr clip;
        std::uint64_t serial = 0;  // start order; a restart takes a new one
        double position = 0.0;     // seconds into the clip
        float volumeScale = 1.0f;
        bool oneShot = false;
        bool paused = false;       // paused by its source
        bool running = false;      // advanced through the last frame
        int place = -1;            // index into places_, or -1
    };
    struct Place {
        bool taken = false;
        int outputVoice = AudioOutput::kNoVoice;  // made on first use, kept
        std::uint64_t loaded = 0;  // serial of the voice the output has loaded
        bool outputPaused = true;
    };

    // Called by AudioSource.
    void playClip(AudioSource& source);
    void playOneShot(AudioSource& source, AudioClipPtr clip, float volumeScale);
    void stopAll(const AudioSource& source);
    void stopClip(const AudioSource& source);
    void setPaused(const AudioSource& source, bool paused);
    void seek(const AudioSource& source, float seconds);
    bool isPlaying(const AudioSource& source) const;
    Voice* clipVoice(const AudioSource& source);
    const Voice* clipVoice(const AudioSource& source) const;

    void advance(float deltaTime);
    void place();
    void render(bool globalPaused, float globalVolume);
    // Removes the voices for which `drop` is true and frees their places.
    template <class Drop>
    void removeVoices(Drop drop);
    void freePlace(int place);

    std::vector<Voice> voices_;  // one-shots in start order
    Place places_[kMaxVoices];
    std::uint64_t nextSerial_ = 1;
    AudioOutput* output_ = nullptr;  // opened when the first voice is placed
};

// The scene's audio system, installed on first use.
AudioSystem& audio(Scene& scene);

}  // namespace tb
