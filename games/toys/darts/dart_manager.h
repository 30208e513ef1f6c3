#pragma once
// The dart game: a finger on the dart pulls it down and lets go; the pull
// decides where on the board it lands (longer: higher, sideways: the other
// side). The dart flies in an arc with a trail, sticks with a thud, shows
// the ring it hit, and returns to the hand 0.7 s later; the bull earns
// applause.
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/routine.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/text.h"

namespace tb {

class DartManager : public Behaviour {
public:
    inline static Handle<DartManager> instance;

    std::vector<Handle<AudioSource>> audioSources;  // 0: launch and stick; 1: applause
    float speed = 0.5f;                             // base flight time, seconds
    Handle<SceneObject> dart;
    Handle<Transform> target;                 // moved to the aim point before each flight
    AnimationCurve curvaY;                    // the vertical flight's shape over 0..1
    Handle<Transform> left, right, up, down;  // the board's limit markers
    Vec3 initialPosition;
    Quat initialRotation;
    Vec3 initialTouchPosition;
    Vec3 finalTouchPosition;
    Vec2 launchValue;
    bool beginPhase = false;
    bool endPhase = false;
    bool inputOn = false;
    Vec3 inputPosition;
    Handle<Camera> dartCamera;
    unsigned layerMask = ~0u;  // what a press must hit to grab the dart
    float touchTime = 0.0f;
    bool isTouched = false;
    bool isLaunching = false;
    AudioClipPtr applause, launch, stuck;
    Handle<TrailRenderer> trail;
    // The ring hit, read off the board where the dart sticks.
    Handle<Transform> boardCentre;
    float boardRadius = 1.9f;       // the double ring's outer radius, world units
    Handle<SceneObject> scoreCard;  // shows scoreText
    Handle<Text> scoreText;         // "T20  60" after each throw
    int lastScore = 0;
    Handle<ParticleSystem> hitEffect;   // a puff where the dart sticks
    Handle<ParticleSystem> bullEffect;  // the bull's celebration
    Handle<SceneObject> hint;           // how to throw, until the first throw

    static void reflect(Reflection<DartManager>& r);

    void awake() override;
    // Takes the dart's resting pose.
    void start() override;
    void update() override;
    void onDestroy() override;

    // The flight (timed).
    Routine Launch();
    // The flight has ended: the stick sound, the ring's score and, in the
    // bull, applause.
    void Shadow();
    // Puts the dart back in the hand.
    void dartpos();
    // Plays `clip` on a channel at `pitch` ± `randomPitch`; with
    // `waitForComplete` nothing happens while that channel still plays.
    void Play(const AudioClipPtr& clip, float pitch, float randomPitch, float volume, int channel,
              bool waitForComplete);

private:
    Vec3 worldPointOfInput() const;
    void restPose();
};

}  // namespace tb
