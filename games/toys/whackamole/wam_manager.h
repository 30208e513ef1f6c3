#pragma once
// The mole timer: every 1.5 s the mole that is up drops back into its hole
// and another one (never the same twice in a row) pops up.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"

namespace tb {

class WAMManager : public Behaviour {
public:
    // Local height of a mole sitting in its hole, in its hole's space.
    static constexpr float kDownHeight = 0.79f;

    std::vector<Handle<SceneObject>> moles;  // each with an Animator whose animation raises it
    int previousrandom = -1;                 // the mole up now; -1 before the first
    int Randomnumber = 0;                    // the mole chosen
    Handle<AudioSource> popsound;
    float firstDelay = 0.5f;  // seconds before the first mole
    float interval = 1.5f;    // seconds between moles

    static void reflect(Reflection<WAMManager>& r);

    // Starts the timer.
    void start() override;
    // Drops the mole that is up and raises the next one.
    void ActivateMole();
};

// Puts a mole back into its hole: its rise animation stops where it is.
void sinkMole(SceneObject& mole);

}  // namespace tb
