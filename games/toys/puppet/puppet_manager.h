#pragma once
// The puppet: a tap on one of its parts (tagged "puppetpart") lets that part
// drop under strong gravity with a knock; parts that land on the floor
// vanish. Two seconds after the fifth part a fresh puppet replaces the old
// one and the counter of finished puppets goes up.
//
// The parts hang as bodies without gravity, held in place; a knocked-off part
// becomes a falling body that still collides (so the floor can take it) but
// moves to the "Ignore Raycast" layer, so later taps pass through it.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"

namespace tb {

class PuppetManager : public Behaviour {
public:
    // The manager of the running puppet game; none outside it.
    inline static Handle<PuppetManager> instance;

    int counter = 0;                   // parts knocked off the current puppet
    Template puppetTemplate;
    Handle<SceneObject> puppet;        // the current puppet
    Handle<AudioSource> asource;
    AudioClipPtr aclip;                // the knock
    Handle<SceneObject> puppetParent;
    Handle<Text> completecounter;
    int com_count = 0;                 // puppets finished since the game was launched

    // The confetti and chime that greet a fresh puppet.
    Handle<ParticleSystem> celebration;
    Handle<AudioSource> celebrationSound;

    static void reflect(Reflection<PuppetManager>& r);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Replaces the puppet; called two seconds after the fifth part.
    void againStart();
    // Knocks `part` off: it falls, and it can no longer be tapped.
    void knockOff(SceneObject& part);

private:
    void spawnPuppet();
    void showCount();
};

}  // namespace tb
