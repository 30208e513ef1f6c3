#pragma once
// The axe-chopping game: a tap moves the axe above what the finger touched
// and swings it down; a log the blade meets splits (the blade's AxeTrigger
// calls PlaceCuttedlog) and a new log stands at a random place 0.6 s later;
// a swing that meets nothing sounds a miss and leaves a ground-hit mark.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"

namespace tb {

class AxeTouchScript : public Behaviour {
public:
    inline static Handle<AxeTouchScript> instance;

    Handle<Text> ScoreText;
    int Scoreint = 0;
    Handle<SceneObject> Axe;            // moved above the tapped object; its height never changes
    Handle<Animator> AxeAnimation;      // the swing, restarted for each swing
    bool Isanimating = false;
    bool Iscutsound = false;            // the current swing has split a log
    Template logTemplate;               // a standing log, tagged "Stump"
    Template Cuttedlog;                 // the split log
    Template hitgroundTemplate;         // the mark of a miss
    std::vector<Handle<Transform>> Randomplaces;
    std::vector<AudioClipPtr> AxeCuttingClips;
    Handle<AudioSource> Soundsource;    // plays the chop
    Handle<SceneObject> temp1, temp2, temp3;  // the last log, split log and ground-hit mark
    Handle<Transform> Hittransform;     // the object under the last accepted tap
    Handle<AudioSource> s;              // the miss sound
    bool click = true;                  // a tap is accepted; false for 1 s after each
    Handle<AudioSource> swingSound;     // the whoosh of every swing
    Handle<ParticleSystem> confetti;    // thrown for every tenth log

    static void reflect(Reflection<AxeTouchScript>& r);

    void awake() override;
    // Places the first log and zeroes the score.
    void start() override;
    // Takes a tap: aims the axe above the object under the finger and swings.
    void update() override;

    void PlaceLogOnRandomPos();
    // Counts the split, sounds a chop and lays the split log where `t` stood.
    void PlaceCuttedlog(Transform& t);
    void clicktrue();
    void PlayMissSound();
    void Axestopped();

private:
    void showScore();
    // Where the last tapped object stood: kept at the tap, so a miss is
    // marked there even when that object has gone since.
    Vec3 hitPosition_;
    Quat hitRotation_;
};

}  // namespace tb
