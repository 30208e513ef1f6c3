/*
 * Compares the sponge's position with the last frame's and, if it moved while the manager's
 * Iswashing is set, takes off the dirt beneath it. The same test switches the foam at once and the
 * sound with a short tail. The manager is not told of the result; it counts the particles that are
 * left.
 */
#include "games/creative/dishes/sponge_scrubber.h"

#include "engine/core/scene_object.h"
#include "games/creative/dishes/dish_wash_manager.h"

namespace tb {
namespace {

constexpr float kSoundTail = 0.15f;  // the scrub keeps sounding this long after the sponge stops

}  // namespace

void SpongeScrubber::reflect(Reflection<SpongeScrubber>& r) {
    r.field("footprint", &SpongeScrubber::footprint);
    r.field("dirt", &SpongeScrubber::dirt);
    r.field("foam", &SpongeScrubber::foam);
    r.field("scrubSound", &SpongeScrubber::scrubSound);
    r.method("scrub", &SpongeScrubber::scrub);
}

void SpongeScrubber::start() { last_ = transform().position(); }

int SpongeScrubber::scrub() {
    const Vec3 at = transform().position();
    // The box hangs from the sponge's position: with a height of 0.6 its centre is 0.3 below.
    const Bounds under{at - Vec3{0.0f, footprint.y * 0.5f, 0.0f}, footprint * 0.5f};
    int removed = 0;
    for (const Handle<ParticleSystem>& effect : dirt)
        if (ParticleSystem* d = effect.get()) removed += d->removeInside(under);
    return removed;
}

void SpongeScrubber::update() {
    const Vec3 at = transform().position();
    // The squared length is compared, so the threshold is a move of 0.001 units.
    const bool moved = sqrLength(at - last_) > 1e-6f;
    last_ = at;
    const DishWashManager* game = DishWashManager::instance.get();
    const bool scrubbing = moved && game && game->Iswashing;
    if (scrubbing) scrub();
    // Pauses shorter than the tail, as when the sponge turns round, do not break the sound.
    movingFor_ = scrubbing ? 0.0f : movingFor_ + deltaTime();
    const bool sounding = movingFor_ < kSoundTail;
    for (const Handle<ParticleSystem>& effect : foam)
        if (ParticleSystem* f = effect.get()) f->emissionEnabled = scrubbing;
    if (AudioSource* sound = scrubSound.get()) {
        if (sounding && !sound->isPlaying()) sound->play();
        if (!sounding && sound->isPlaying()) sound->stop();
    }
}

}  // namespace tb
