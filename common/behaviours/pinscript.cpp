/*
 * Looks up the audio source on every hit; without one the hit stays silent.
 */
#include "common/behaviours/pinscript.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"

namespace tb {

void pinscript::onCollisionEnter(const Collision&) {
    if (AudioSource* sound = object().get<AudioSource>()) sound->play();
}

}  // namespace tb
