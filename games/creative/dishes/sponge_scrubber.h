#pragma once
// What the sponge does to the dish as it slides: every frame it has moved
// while washing is on, the dirt particles under its footprint come off, the
// foam froths and the scrubbing sound plays; held still, it only rests.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/math/vec.h"
#include "engine/render/particle_system.h"

namespace tb {

class SpongeScrubber : public Behaviour {
public:
    Vec3 footprint{0.9f, 0.6f, 0.6f};           // the box under the sponge that takes dirt off, world units
    std::vector<Handle<ParticleSystem>> dirt;    // the effects it scrubs
    std::vector<Handle<ParticleSystem>> foam;    // froth while it moves
    Handle<AudioSource> scrubSound;              // loops while it moves

    static void reflect(Reflection<SpongeScrubber>& r);

    void start() override;
    void update() override;

    // Takes off the dirt under the sponge now; returns how many particles went.
    int scrub();

private:
    Vec3 last_;
    float movingFor_ = 1.0f;  // seconds since it last moved, for the sound's tail
};

}  // namespace tb
