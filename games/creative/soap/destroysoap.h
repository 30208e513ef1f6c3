#pragma once
// The knife's trigger: every piece of the current layer (tag "soap") in it
// is cut once (retagged "notag"), peels off as a curl of soap, sheds
// shavings and makes a soft scrape. A piece already inside the trigger
// when its layer becomes the current one counts too, on the next step.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/render/particle_system.h"

namespace tb {

class Collider;

class destroysoap : public Behaviour {
public:
    Handle<ParticleSystem> shavings;
    Handle<AudioSource> cutSound;

    static void reflect(Reflection<destroysoap>& r);

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

    // Counts `piece` when it is still cuttable; true when it was.
    bool cut(SceneObject& piece);
};

}  // namespace tb
