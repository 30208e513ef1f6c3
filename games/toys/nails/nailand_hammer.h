#pragma once
// The nail game's manager, on the hammer: five nails stand in the plank at
// random spots; a tap swings the hammer, and a struck nail sinks a step and
// bends a little until it is flush, when it changes colour and counts. A
// fresh set follows a second after the last nail of a set is driven.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"

namespace tb {

class NailandHammer : public Behaviour {
public:
    static constexpr int kNailsPerSet = 5;
    // A nail higher than this can still be struck.
    static constexpr float kStrikableAbove = -1.0f;
    // Where a driven nail's head rests on the plank.
    static constexpr float kFlushHeight = -1.1f;
    static constexpr float kStrikeDepth = 2.0f;   // how far one strike drives a nail
    static constexpr float kStrikeBend = -10.0f;  // degrees about the nail's own x axis per strike
    static constexpr float kHammerHeight = 13.0f;

    inline static Handle<NailandHammer> instance;
    inline static int counter = 0;         // nails driven since the game was launched
    inline static int restartcounter = 0;  // nails driven in the current set

    Handle<Camera> cam;
    Handle<SceneObject> NailandHammerMAinOBJ;  // parent of the nails
    Handle<Animator> hammer;                   // the swing, enabled for one swing at a time
    unsigned lm = ~0u;                         // layers a tap may hit
    Handle<AudioSource> nailhit;
    Handle<AudioSource> wallhit;
    Handle<AudioSource> pressednailhit;
    Handle<AudioSource> setdonesound;  // a whole set driven
    Handle<ParticleSystem> naileffect;
    Handle<ParticleSystem> walleffect;
    Handle<ParticleSystem> setdoneeffect;
    Handle<Transform> leftrot;
    Handle<Transform> rightrot;
    bool restartonce = false;
    std::vector<Handle<Transform>> positions;  // candidate nail spots
    std::vector<Handle<SceneObject>> generatednailsarray;
    Template nailTemplate;
    Handle<Text> counterText;
    std::shared_ptr<Material> nailmaterialchanged;
    bool starthammering = true;

    static void reflect(Reflection<NailandHammer>& r);

    void awake() override;
    // Places the first set and resets the counters.
    void start() override;
    void update() override;
    void onDestroy() override;

    // Removes the nails and places a fresh set.
    void restartgame();
    // Ends a swing: the hammer's animation is reset and the next swing may start.
    void enabletouch();
    bool IsPointerOverUIObject();

private:
    void placeSet();
    void strike(Vec3 point, SceneObject& struck);
    static void playAt(const Handle<ParticleSystem>& effect, Vec3 at, int count);
};

}  // namespace tb
