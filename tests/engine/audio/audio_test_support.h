#pragma once
// Shared pieces of the audio tests: silent clips of a given length, a scene
// stepped at the headless rate, and an output that records what it is told
// to render.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/scene.h"

namespace tb::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

inline AudioClipPtr silentClip(float seconds, std::string name = "test") {
    return std::make_shared<const AudioClip>(
        std::move(name), std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::kDefaultSampleRate + 0.5f)));
}

// Keeps the last state each voice was given.
class RecordingOutput final : public AudioOutput {
public:
    struct Voice {
        bool used = false;
        const AudioClip* clip = nullptr;
        float offset = 0.0f;
        float gain = -1.0f;
        float pitch = -1.0f;
        bool loop = false;
        bool paused = true;
        int loads = 0;
    };

    std::string_view name() const override { return "recording"; }
    int createVoice() override {
        if (voices.size() >= static_cast<std::size_t>(kMaxVoices)) return kNoVoice;
        voices.push_back({});
        voices.back().used = true;
        return static_cast<int>(voices.size() - 1);
    }
    void destroyVoice(int v) override { voices.at(static_cast<std::size_t>(v)).used = false; }
    void load(int v, const AudioClipPtr& clip, float offset) override {
        Voice& voice = voices.at(static_cast<std::size_t>(v));
        voice.clip = clip.get();
        voice.offset = offset;
        voice.paused = true;
        ++voice.loads;
    }
    void set(int v, float gain, float pitch, bool loop) override {
        Voice& voice = voices.at(static_cast<std::size_t>(v));
        voice.gain = gain;
        voice.pitch = pitch;
        voice.loop = loop;
    }
    void setPaused(int v, bool paused) override { voices.at(static_cast<std::size_t>(v)).paused = paused; }
    void stop(int v) override { voices.at(static_cast<std::size_t>(v)).clip = nullptr; }

    // The voice that has `clip` loaded, or nullptr.
    const Voice* rendering(const AudioClipPtr& clip) const {
        for (const Voice& v : voices)
            if (v.used && v.clip == clip.get()) return &v;
        return nullptr;
    }
    int loadedCount() const {
        int n = 0;
        for (const Voice& v : voices) n += v.used && v.clip ? 1 : 0;
        return n;
    }

    std::vector<Voice> voices;
};

// A scene whose audio renders into a RecordingOutput.
class AudioScene {
public:
    AudioScene() : system(scene.addSystem(std::make_unique<AudioSystem>(output))) {}

    AudioSource& source(AudioClipPtr clip, std::string name = "Speaker") {
        return scene.createObject(std::move(name)).add<AudioSource>(std::move(clip));
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.frame(kFrame);
    }

    RecordingOutput output;
    Scene scene;
    AudioSystem& system;
};

}  // namespace tb::testing
