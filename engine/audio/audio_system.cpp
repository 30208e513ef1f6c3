/*
 * Keeps a list of voices per scene and mirrors it into the audio output once a frame. Calls from
 * sources mostly edit the list; endOfFrame() then advances the voices, gives them places and
 * renders them, in that order. A voice's serial ties it to its place: when the serial differs from
 * the one the place has loaded, the output loads the clip again at the voice's position. Time is
 * counted here from frame deltas, not read back from the output.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"

namespace tb {
namespace {

// The playback rate a pitch gives: 0..3, and 0 for a pitch that is not a number.
float rateOf(float pitch) { return pitch > 0.0f ? std::min(pitch, 3.0f) : 0.0f; }
float unit(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }  // NaN -> 0

}  // namespace

AudioSystem& audio(Scene& scene) {
    if (AudioSystem* found = scene.findSystem<AudioSystem>()) return *found;
    return scene.addSystem(std::make_unique<AudioSystem>());
}

// Gives the output's voices back so that other scenes sharing the output can use them. Without an
// output nothing was rendered and there is nothing to return.
AudioSystem::~AudioSystem() {
    if (!output_) return;
    for (Place& p : places_)
        if (p.outputVoice != AudioOutput::kNoVoice) output_->destroyVoice(p.outputVoice);
}

int AudioSystem::placedVoiceCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.place >= 0; }));
}

// ---- what sources ask --------------------------------------------------------

AudioSystem::Voice* AudioSystem::clipVoice(const AudioSource& source) {
    // There is at most one such voice per source, because playClip() reuses the one it finds.
    for (Voice& v : voices_)
        if (!v.oneShot && v.source.get() == &source) return &v;
    return nullptr;
}

const AudioSystem::Voice* AudioSystem::clipVoice(const AudioSource& source) const {
    // Casting const away is fine here: the other overload only reads, and the result becomes const
    // again.
    return const_cast<AudioSystem*>(this)->clipVoice(source);
}

void AudioSystem::playClip(AudioSource& source) {
    Voice* v = clipVoice(source);
    if (!v) {
        voices_.push_back({});
        // Taken after the push, which may move the vector's storage.
        v = &voices_.back();
        v->source = Handle<AudioSource>(source);
    }
    // A restart keeps its place but is a new sound to the output.
    v->clip = source.clip();
    // The new serial no longer matches what the place has loaded, so render() reloads the clip
    // even though the voice kept its place.
    v->serial = nextSerial_++;
    v->position = 0.0;
    v->paused = false;
    // Cleared until render() has handled the voice, so that advance() does not add the current
    // frame's time to a sound that started partway through it.
    v->running = false;
}

void AudioSystem::playOneShot(AudioSource& source, AudioClipPtr clip, float volumeScale) {
    Voice v;
    v.source = Handle<AudioSource>(source);
    v.clip = std::move(clip);
    v.serial = nextSerial_++;
    v.volumeScale = unit(volumeScale);
    v.oneShot = true;
    voices_.push_back(std::move(v));
}

template <class Drop>
void AudioSystem::removeVoices(Drop drop) {
    // The place is freed before the voice goes, since the voice holds the only index to it.
    std::erase_if(voices_, [&](const Voice& v) {
        if (!drop(v)) return false;
        if (v.place >= 0) freePlace(v.place);
        return true;
    });
}

// The output voice stays with the place for its next user. Serials start at 1, so a loaded value
// of 0 matches no voice and forces a load.
void AudioSystem::freePlace(int place) {
    Place& p = places_[place];
    if (output_ && p.outputVoice != AudioOutput::kNoVoice) output_->stop(p.outputVoice);
    p.taken = false;
    p.loaded = 0;
    p.outputPaused = true;
}

void AudioSystem::stopAll(const AudioSource& source) {
    removeVoices([&](const Voice& v) { return v.source.get() == &source; });
}

void AudioSystem::stopClip(const AudioSource& source) {
    removeVoices([&](const Voice& v) { return !v.oneShot && v.source.get() == &source; });
}

void AudioSystem::setPaused(const AudioSource& source, bool paused) {
    // A pause holds the sound from this moment; it resumes from the next frame.
    for (Voice& v : voices_)
        if (v.source.get() == &source) {
            v.paused = paused;
            v.running = false;
        }
}

void AudioSystem::seek(const AudioSource& source, float seconds) {
    Voice* v = clipVoice(source);
    if (!v) return;
    const float length = v->clip->length();
    // Seeking a 2 s clip to 5 gives 2: the next advance() drops the voice, or wraps it to 0 if it
    // loops. NaN gives 0.
    v->position = seconds > 0.0f ? std::min(seconds, length) : 0.0f;
    v->serial = nextSerial_++;  // the output reloads it at the new time
    v->running = false;
}

bool AudioSystem::isPlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.source.get() == &source && !v.paused; });
}

// ---- the frame ---------------------------------------------------------------

void AudioSystem::endOfFrame(Scene& scene) {
    const Environment& env = scene.environment();
    // Must come first: it relies on the running flags set by the previous frame's render(), and
    // the places of ended voices become free for place() below.
    advance(scene.clock().unscaledDeltaTime());
    place();
    render(env.audioPaused, unit(env.volume));
}

void AudioSystem::advance(float deltaTime) {
    // Voices that sounded through this frame move on; ended ones go.
    for (Voice& v : voices_) {
        AudioSource* s = v.source.get();
        if (!s || !v.running) continue;
        // With a delta of 1/60 s, pitch 2 adds 1/30 s of clip time.
        v.position += static_cast<double>(deltaTime) * rateOf(s->pitch);
    }
    removeVoices([](const Voice& v) {
        const AudioSource* s = v.source.get();
        if (!s || !v.clip) return true;
        const double length = v.clip->length();
        // A hair of tolerance so that 30 frames of 1/60 s finish a 0.5 s clip.
        if (v.position + 1e-6 < length) return false;
        // A looping clip of zero length is dropped as well; it would have nothing to play, and the
        // wrap below would divide by zero.
        return v.oneShot || !s->loop || length <= 0.0;
    });
    // Only looping clips are still past their end here. Keeping the remainder holds the loop in
    // time: 0.51 s into a 0.5 s clip becomes 0.01 s.
    for (Voice& v : voices_)
        if (v.position >= v.clip->length()) v.position = std::fmod(v.position, static_cast<double>(v.clip->length()));
}

void AudioSystem::place() {
    auto freePlaceIndex = [&] {
        for (int i = 0; i < kMaxVoices; ++i)
            if (!places_[i].taken) return i;
        return -1;
    };
    auto oldestPlacedOneShot = [&]() -> Voice* {
        Voice* oldest = nullptr;
        // One-shots keep the serial they started with, so the lowest one is the earliest.
        for (Voice& v : voices_)
            if (v.oneShot && v.place >= 0 && (!oldest || v.serial < oldest->serial)) oldest = &v;
        return oldest;
    };
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].place >= 0) continue;
        int index = freePlaceIndex();
        if (index < 0) {
            Voice* victim = oldestPlacedOneShot();
            if (!victim) {
                // Every place holds a clip: a one-shot goes unheard, a clip waits.
                if (voices_[i].oneShot) voices_[i].clip.reset();
                // The clip stays in the list without a place, so the next frame tries again.
                continue;
            }
            index = victim->place;
            freePlace(index);
            victim->place = -1;
            victim->clip.reset();  // stolen: it ends here
        }
        voices_[i].place = index;
        places_[index].taken = true;  // loaded when rendered
    }
    // Stolen and unheard one-shots are erased only now, so that indexes and the victim pointer
    // stay valid during the loop.
    std::erase_if(voices_, [](const Voice& v) { return !v.clip; });
}

void AudioSystem::render(bool globalPaused, float globalVolume) {
    for (Voice& v : voices_) {
        const AudioSource& s = *v.source.get();  // advance() dropped voices of dead sources
        const float rate = rateOf(s.pitch);
        // A rate of 0 is rendered as a pause, with 1 sent as the pitch in its stead.
        const bool held = globalPaused || v.paused || rate == 0.0f;
        // Set before the check for a place, so that a clip waiting for one keeps its time.
        v.running = !held;
        if (v.place < 0) continue;

        Place& p = places_[v.place];
        if (!output_) output_ = &audioOutput();
        if (p.outputVoice == AudioOutput::kNoVoice) p.outputVoice = output_->createVoice();
        if (p.outputVoice == AudioOutput::kNoVoice) continue;  // another scene holds the device's voices
        // True for a voice that is new in its place, restarted or sought. Loading at the current
        // position lets a clip that waited silently come in where it should be by now.
        if (p.loaded != v.serial) {
            output_->load(p.outputVoice, v.clip, static_cast<float>(v.position));
            p.loaded = v.serial;
            p.outputPaused = true;
        }
        // Muting only zeroes the gain, so time goes on. Otherwise the factors multiply: source
        // 0.5, one-shot 0.5 and global 0.8 give 0.2.
        const float gain = s.mute ? 0.0f : s.volume() * v.volumeScale * globalVolume;
        output_->set(p.outputVoice, gain, held ? 1.0f : rate, !v.oneShot && s.loop);
        // Only a change is sent. After a load outputPaused is true, so this is also what starts a
        // new sound.
        if (held != p.outputPaused) {
            output_->setPaused(p.outputVoice, held);
            p.outputPaused = held;
        }
    }
}

}  // namespace tb
