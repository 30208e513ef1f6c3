/*
 * Turns a source's settings and calls into requests to the scene's AudioSystem, which owns the
 * playing voices; the source itself keeps only its clip and parameters. Calls that start a sound
 * go through audio(), which installs the system if needed. Stopping, pausing, seeking and querying
 * look the system up instead and do nothing, or report silence, when the scene has none.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/scene.h"

namespace tb {

void AudioSource::setClip(AudioClipPtr clip) {
    // Setting the same clip again must not cut it off. One-shots survive a change of clip, since
    // their voices hold clips of their own.
    if (clip == clip_) return;
    if (AudioSystem* system = scene().findSystem<AudioSystem>()) system->stopClip(*this);
    clip_ = std::move(clip);
}

// Written so that NaN fails the first comparison and becomes 0; 1.5 becomes 1.
void AudioSource::setVolume(float volume) { volume_ = volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f; }

void AudioSource::play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    audio(scene()).playClip(*this);
}

void AudioSource::stop() {
    if (AudioSystem* system = scene().findSystem<AudioSystem>()) system->stopAll(*this);
}

void AudioSource::pause() {
    if (AudioSystem* system = scene().findSystem<AudioSystem>()) system->setPaused(*this, true);
}

void AudioSource::unPause() {
    if (AudioSystem* system = scene().findSystem<AudioSystem>()) system->setPaused(*this, false);
}

void AudioSource::playOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    audio(scene()).playOneShot(*this, std::move(clip), volumeScale);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* system = scene().findSystem<AudioSystem>();
    return system && system->isPlaying(*this);
}

float AudioSource::time() const {
    const AudioSystem* system = scene().findSystem<AudioSystem>();
    const AudioSystem::Voice* v = system ? system->clipVoice(*this) : nullptr;
    // A paused clip still has its voice, so this gives the position where it is held, not 0.
    return v ? static_cast<float>(v->position) : 0.0f;
}

void AudioSource::setTime(float seconds) {
    if (AudioSystem* system = scene().findSystem<AudioSystem>()) system->seek(*this, seconds);
}

// The system is installed as soon as a source exists, so that a sound played
// from inside another module's step never has to install it mid-frame.
void AudioSource::awake() { audio(scene()); }

void AudioSource::onEnable() {
    // Runs on every enable, so a source switched off and on again starts its clip from the
    // beginning.
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::reflect(Reflection<AudioSource>& r) {
    // Goes through setVolume() so that reflected writes are clamped too. Pitch is a plain field
    // and keeps what is written; AudioSystem limits it when it reads it.
    r.property<AudioSource, float>(
        "volume", [](const AudioSource& s) { return s.volume(); }, [](AudioSource& s, float v) { s.setVolume(v); });
    r.field("pitch", &AudioSource::pitch);
    r.field("loop", &AudioSource::loop);
    r.field("playOnAwake", &AudioSource::playOnAwake);
    r.field("mute", &AudioSource::mute);
    // Registered with a getter only; a source without a clip reads as an empty string.
    r.property<AudioSource, std::string>("clip",
                                         [](const AudioSource& s) { return s.clip() ? s.clip()->name() : std::string(); });
    r.property<AudioSource, bool>("isPlaying", [](const AudioSource& s) { return s.isPlaying(); });
    r.property<AudioSource, float>(
        "time", [](const AudioSource& s) { return s.time(); }, [](AudioSource& s, float t) { s.setTime(t); });
    r.method("play", &AudioSource::play);
    r.method("stop", &AudioSource::stop);
    r.method("pause", &AudioSource::pause);
    r.method("unPause", &AudioSource::unPause);
    r.method("isPlaying", &AudioSource::isPlaying);
}

}  // namespace tb
