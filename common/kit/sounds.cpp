/*
 * Registers synthesised clips and attaches audio sources that play registry sounds. Each
 * defineSound overload pairs one parameter type with its synth, so the compiler picks the synth
 * from the argument's type, and all of them pass through the one template that does the
 * registering. The clip is made when the registry runs the stored closure. The source helpers work
 * the other way, looking a clip up by name and copying the settings onto a new source.
 */
#include "common/kit/sounds.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"

namespace tb {
namespace {

template <class Params, class Synth>
void define(Assets& registry, const std::string& name, const Params& params, Synth synth) {
    // Name, parameters and synth are held by value, so a temporary such as PopParams{...} may be
    // passed in. The synth receives the sound's name as well as its parameters.
    registry.defineSound(name, [name, params, synth] { return synth(params, name); });
}

}  // namespace

void defineSound(Assets& registry, const std::string& name, const PopParams& params) {
    define(registry, name, params, synthPop);
}
void defineSound(Assets& registry, const std::string& name, const ClickParams& params) {
    define(registry, name, params, synthClick);
}
void defineSound(Assets& registry, const std::string& name, const SquelchParams& params) {
    define(registry, name, params, synthSquelch);
}
void defineSound(Assets& registry, const std::string& name, const HumParams& params) {
    define(registry, name, params, synthHum);
}
void defineSound(Assets& registry, const std::string& name, const ScrapeParams& params) {
    define(registry, name, params, synthScrape);
}
void defineSound(Assets& registry, const std::string& name, const WhooshParams& params) {
    define(registry, name, params, synthWhoosh);
}
void defineSound(Assets& registry, const std::string& name, const CrunchParams& params) {
    define(registry, name, params, synthCrunch);
}
void defineSound(Assets& registry, const std::string& name, const TickParams& params) {
    define(registry, name, params, synthTick);
}
void defineSound(Assets& registry, const std::string& name, const ChimeParams& params) {
    define(registry, name, params, synthChime);
}

AudioSource& addSound(SceneObject& object, const std::string& clip, const SoundSettings& settings) {
    // With no clip name the registry is not asked at all, and the source is built without a clip.
    AudioSource& source = clip.empty() ? object.add<AudioSource>() : object.add<AudioSource>(assets().sound(clip));
    source.setVolume(settings.volume);
    source.pitch = settings.pitch;
    source.loop = settings.loop;
    source.playOnAwake = settings.playOnAwake;
    return source;
}

AudioSource& addSoundChild(SceneObject& parent, const std::string& name, const std::string& clip,
                           const SoundSettings& settings) {
    return addSound(parent.addChild(name), clip, settings);
}

}  // namespace tb
