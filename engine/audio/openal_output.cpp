/*
 * Plays clips through OpenAL sources, naming each voice by its index in a table that grows up to
 * kMaxVoices. openOpenAlOutput() opens the default device, makes a context current and hands both
 * to the output, which releases them in close(). A voice is created, loaded with a clip, given
 * gain, pitch and looping through set(), and started by setPaused(false). Voices that load the
 * same clip share one sample buffer, cached under the clip's address. Once the output is closed,
 * calls on a voice do nothing.
 */
#include "engine/audio/internal/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/log.h"

namespace tb {
namespace {

// Sends stderr to /dev/null while it lives (only when asked to).
class StderrMute {
public:
    explicit StderrMute(bool mute) {
        if (!mute) return;
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // If dup() failed, the test stops before dup2(), since stderr could not be brought back
        // afterwards. A later failure puts the saved descriptor back at once.
        if (saved_ < 0 || devNull < 0 || ::dup2(devNull, STDERR_FILENO) < 0) restore();
        if (devNull >= 0) ::close(devNull);
    }
    ~StderrMute() { restore(); }
    StderrMute(const StderrMute&) = delete;
    StderrMute& operator=(const StderrMute&) = delete;

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    int saved_ = -1;
};

class OpenAlOutput final : public AudioOutput {
public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    ~OpenAlOutput() override { close(); }

    std::string_view name() const override { return "openal"; }

    int createVoice() override {
        if (!device_) return kNoVoice;
        // A released slot is reused together with its OpenAL source. Slots are not erased before
        // close(), so the indices callers hold stay valid.
        for (std::size_t i = 0; i < voices_.size(); ++i)
            if (!voices_[i].used) {
                voices_[i].used = true;
                return static_cast<int>(i);
            }
        if (voices_.size() >= static_cast<std::size_t>(kMaxVoices)) return kNoVoice;
        ALuint source = 0;
        alGenSources(1, &source);
        if (!check("alGenSources")) return kNoVoice;
        // Flat sound: at the listener, never attenuated by distance.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        check("source setup");
        voices_.push_back({source});
        return static_cast<int>(voices_.size() - 1);
    }

    void destroyVoice(int voice) override {
        if (Voice* v = find(voice)) {
            // stop() has to come before the slot is released, because find() refuses a voice that
            // is not in use.
            stop(voice);
            v->used = false;
        }
    }

    void load(int voice, const AudioClipPtr& clip, float offset) override {
        Voice* v = find(voice);
        if (!v || !clip) return;
        const ALuint buffer = bufferFor(clip);
        alSourceStop(v->source);
        alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
        // Applied by the first alSourcePlay of a stopped source.
        alSourcef(v->source, AL_SEC_OFFSET, offset);
        check("load");
        v->clip = clip.get();
        v->started = false;
        // -1 matches no valid gain or pitch, and neither loop value, so the next set() sends all
        // three again after a load.
        v->gain = v->pitch = -1.0f;
        v->loop = -1;
    }

    void set(int voice, float gain, float pitch, bool loop) override {
        Voice* v = find(voice);
        if (!v) return;
        // OpenAL Soft re-mixes on every change: only send what changed.
        if (gain != v->gain) alSourcef(v->source, AL_GAIN, v->gain = gain);
        if (pitch != v->pitch) alSourcef(v->source, AL_PITCH, v->pitch = pitch);
        if (static_cast<int>(loop) != v->loop) {
            v->loop = loop;
            alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        }
        check("set");
    }

    void setPaused(int voice, bool paused) override {
        Voice* v = find(voice);
        if (!v || !v->clip) return;
        ALint state = AL_INITIAL;
        // The source's own state decides. A freshly loaded clip is initial or stopped with
        // `started` false, so unpausing plays it from its offset; a paused one resumes; one that
        // ran out is stopped with `started` true and is left alone.
        alGetSourcei(v->source, AL_SOURCE_STATE, &state);
        if (paused) {
            if (state == AL_PLAYING) alSourcePause(v->source);
        } else if (state == AL_PAUSED || (!v->started && state != AL_PLAYING)) {
            // A clip that already ran out stays over: playing it again would restart it.
            alSourcePlay(v->source);
            v->started = true;
        }
        check("pause");
    }

    void stop(int voice) override {
        Voice* v = find(voice);
        if (!v) return;
        alSourceStop(v->source);
        // Detaching the buffer matters as much as stopping: OpenAL refuses to delete a buffer that
        // is still attached to a source.
        alSourcei(v->source, AL_BUFFER, 0);
        check("stop");
        v->clip = nullptr;
    }

    void close() override {
        if (!device_) return;
        // Sources go before the buffers they use, and both go while the context is still current.
        // The context is then released before its device. The null device_ makes a second call,
        // such as the destructor's, return at once.
        for (const Voice& v : voices_) {
            alSourceStop(v.source);
            alSourcei(v.source, AL_BUFFER, 0);
            alDeleteSources(1, &v.source);
        }
        voices_.clear();
        for (const auto& [clip, cached] : buffers_) alDeleteBuffers(1, &cached.buffer);
        buffers_.clear();
        check("close");
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
        context_ = nullptr;
        device_ = nullptr;
    }

private:
    struct Voice {
        ALuint source = 0;
        bool used = true;
        const AudioClip* clip = nullptr;  // loaded clip
        bool started = false;             // played since it was loaded
        float gain = -1.0f, pitch = -1.0f;
        int loop = -1;
    };
    struct CachedBuffer {
        // Weak, so the cache does not keep a clip alive; expiry marks the buffer as ready for
        // deletion.
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };

    Voice* find(int voice) {
        if (!device_ || voice < 0 || static_cast<std::size_t>(voice) >= voices_.size()) return nullptr;
        Voice& v = voices_[static_cast<std::size_t>(voice)];
        return v.used ? &v : nullptr;
    }

    // The clip's buffer, made on first use. Buffers of clips that are gone
    // are deleted (no voice holds them: stop() and load() let go).
    ALuint bufferFor(const AudioClipPtr& clip) {
        std::erase_if(buffers_, [&](const auto& entry) {
            if (!entry.second.clip.expired() || heldByVoice(entry.first)) return false;
            alDeleteBuffers(1, &entry.second.buffer);
            return true;
        });
        auto found = buffers_.find(clip.get());
        if (found != buffers_.end()) return found->second.buffer;
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        // OpenAL copies the samples in alBufferData(), so this converted copy may end with the
        // function.
        const std::vector<std::int16_t> pcm = clip->samples16();
        alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                     clip->sampleRate());
        check("buffer");
        buffers_.emplace(clip.get(), CachedBuffer{clip, buffer});
        return buffer;
    }

    bool heldByVoice(const AudioClip* clip) const {
        for (const Voice& v : voices_)
            if (v.clip == clip) return true;
        return false;
    }

    // Reports an OpenAL error once per kind of call; true when there was none.
    bool check(const char* what) {
        // alGetError() also clears the error, which may come from any AL call since the last
        // check; `what` names the step that ended here.
        const ALenum error = alGetError();
        if (error == AL_NO_ERROR) return true;
        if (reported_.insert(what).second)
            logWarning(std::string("audio: OpenAL error ") + std::to_string(error) + " in " + what);
        return false;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<Voice> voices_;
    std::unordered_map<const AudioClip*, CachedBuffer> buffers_;
    std::set<std::string> reported_;
};

}  // namespace

std::unique_ptr<AudioOutput> openOpenAlOutput(bool quiet) {
    // Lives until the function returns, so both the device and the context are opened under the
    // mute.
    StderrMute mute(quiet);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    // Drops any error left from the setup, which createVoice() would otherwise take for a failed
    // alGenSources().
    alGetError();
    return std::make_unique<OpenAlOutput>(device, context);
}

}  // namespace tb
