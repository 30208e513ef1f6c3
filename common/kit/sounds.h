#pragma once
// Sounds by name: a synthesised clip registered in one expression, its
// parameters set by name,
//     defineSound(a, "bubbles-pop", PopParams{.pitch = 560.0f, .length = 0.14f});
// and an audio source playing a registry sound, on an object or on a child
// of its own.
#include <string>

#include "engine/audio/synth.h"

namespace tb {

class Assets;
class AudioSource;
class SceneObject;

// Registers the clip the matching synth makes from `params`, named `name`.
void defineSound(Assets& registry, const std::string& name, const PopParams& params);
void defineSound(Assets& registry, const std::string& name, const ClickParams& params);
void defineSound(Assets& registry, const std::string& name, const SquelchParams& params);
void defineSound(Assets& registry, const std::string& name, const HumParams& params);
void defineSound(Assets& registry, const std::string& name, const ScrapeParams& params);
void defineSound(Assets& registry, const std::string& name, const WhooshParams& params);
void defineSound(Assets& registry, const std::string& name, const CrunchParams& params);
void defineSound(Assets& registry, const std::string& name, const TickParams& params);
void defineSound(Assets& registry, const std::string& name, const ChimeParams& params);

// How an audio source plays.
struct SoundSettings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
};

// An audio source on `object` with the registry sound `clip` ("" for none:
// the game hands it clips to play one-shot).
AudioSource& addSound(SceneObject& object, const std::string& clip, const SoundSettings& settings = {});
// The same on a new child of `parent` named `name`.
AudioSource& addSoundChild(SceneObject& parent, const std::string& name, const std::string& clip,
                           const SoundSettings& settings = {});

}  // namespace tb
