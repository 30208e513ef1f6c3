#pragma once
// The harvester: while a finger holds the ground it drives there; every crop
// it drives through is cut with its animation, a burst and a higher engine
// note, and disappears. When the field is bare it is cleared and a new one,
// chosen at random, grows in its place.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "engine/math/vec.h"
#include "engine/render/particle_system.h"
#include "games/throwing/harvest/path_agent.h"

namespace tb {

class Rigidbody;

class Harvestor : public Behaviour {
public:
    static constexpr float kCuttingPitch = 1.32f;

    bool finished = false;  // touches are ignored
    Handle<PathAgent> agent;
    std::vector<Template> Corps;  // the crop fields; their crops are tagged "crop"
    Vec3 Corpspos;                // where a field grows
    Handle<AudioSource> harvestingSound;
    Handle<ParticleSystem> Harvestedparticle;
    bool check = false;            // a field change is under way
    Handle<SceneObject> c;         // the current field
    Handle<AudioSource> cutSound;  // a rustle with each crop cut
    Handle<ParticleSystem> fieldDoneEffect;
    Handle<AudioSource> fieldDoneSound;
    int cropsBeingCut = 0;     // cut and not yet gone
    Handle<SceneObject> hint;  // how to drive, until the first drive

    static void reflect(Reflection<Harvestor>& r);

    // Takes the agent, grows the first field and, after an interstitial,
    // ignores touches for a moment.
    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void finishedtruee();
    void destroyoldcrop();
    void againharvestcrop();

private:
    void growField();
    void setDriving(bool driving);
    bool pointerOverUi();
    Routine removeCrop(Handle<SceneObject> crop);
};

}  // namespace tb
