/*
 * Plays clips on numbered audio channels for whoever reaches the player through Instance, which
 * awake sets.
 */
#include "games/puzzle/slidingtiles/sound_manager.h"

#include "engine/core/random.h"

namespace tb {

void SoundManager::awake() { Instance = this; }

void SoundManager::Play(const AudioClipPtr& clip, float pitch, float randomPitch, float volume, int channel,
                        bool waitForComplete) {
    if (!clip || channel < 0 || channel >= static_cast<int>(Soundsources.size())) return;
    AudioSource* source = Soundsources[static_cast<std::size_t>(channel)].get();
    if (!source) return;
    if (waitForComplete && source->isPlaying()) return;
    // The offset is drawn anew for each play: pitch 1 with randomPitch 0.1 gives 0.9 to 1.1.
    source->pitch = pitch + random().range(-randomPitch, randomPitch);
    source->setVolume(volume);
    source->setClip(clip);
    source->play();
}

}  // namespace tb
