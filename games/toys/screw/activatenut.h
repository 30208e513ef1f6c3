#pragma once
// Picks up the finger that lands on the nut: the first touch of a frame is
// cast from the main camera, and a hit on the collider tagged "nut" starts
// the nut's turning. Owns the ratchet sound the turning plays.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"

namespace tb {

class activatenut : public Behaviour {
public:
    // The picker of the running screw game; none outside it.
    inline static Handle<activatenut> instance;

    bool activate = false;           // a touch on the nut is being followed
    Handle<AudioSource> mysource;    // the ratchet

    static void reflect(Reflection<activatenut>& r) {
        r.field("activate", &activatenut::activate);
        r.field("mysource", &activatenut::mysource);
    }

    void awake() override;
    void onDestroy() override;
    void update() override;
};

}  // namespace tb
