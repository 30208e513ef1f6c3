#pragma once
// The 3D matching game's manager. A heap of paired toys lies on the table;
// a tapped toy flies into the first slot, a second toy of the same kind
// into the second, and the pair flies together, pops and scores a point. A
// level is won when its heap is empty; five levels repeat. Easy mode has no
// clock; hard mode gives each level a countdown, and when it runs out the
// level can be restarted or continued for 30 more seconds after a rewarded
// video.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "engine/ui/text.h"

namespace tb {

class D3MatchingGameManager : public Behaviour {
public:
    // The manager of the running game; none outside it.
    inline static Handle<D3MatchingGameManager> instance;
    // Raised just before the continue's video is asked for; the ad layer
    // clears it and calls givereward() when the video pays out.
    inline static bool is3dmatchingreward = false;

    Handle<SceneObject> One, Two;                  // what rests in the first and the second slot
    bool dest = false;                             // a pair has met and its point is not counted yet
    Handle<SceneObject> firstpos, secpos;          // the slots (position and rotation)
    Handle<SceneObject> finalpos;                  // where a pair meets
    Handle<SceneObject> effectpos;                 // where the match effect plays
    Handle<Text> scoretxt;
    int score = 0;                                 // pairs matched while the game is open
    std::vector<Template> objects;                 // the five heaps
    int levelno = 0;
    Handle<SceneObject> obj;                       // the live heap
    Handle<SceneObject> parent;                    // holds heaps, effects and popups
    Handle<Animator> anim1, anim2;                 // the slots' pulse
    Handle<SceneObject> newone, newtwo;            // their scale drives a meeting pair's growth
    std::vector<Template> objsarray;               // one popup per kind, named after its tag
    Handle<SceneObject> temp, temp2, temp3;        // popups alive now
    Handle<AudioSource> sound;                     // the match
    Template effects;                              // the match effect
    Handle<SceneObject> eff;                       // the live effect
    Handle<SceneObject> newobj1, newobj2;          // the pair awaiting removal
    bool checkcomp = false;                        // the empty heap has been handled
    Handle<SceneObject> hardeasypanel;             // the mode choice
    Handle<SceneObject> instructionpanel;          // the hard-mode level intro
    Handle<Text> insttimertxt;
    Handle<SceneObject> howtoplay;                 // the hint
    bool Ishowtoplay = false;                      // the hint has been dismissed
    Handle<SceneObject> failpanel;
    Handle<SceneObject> confetti;
    int HE = 0;                                    // 1 easy, 2 hard
    Handle<Text> timer;                            // the countdown label
    Handle<SceneObject> timericon;
    Handle<SceneObject> timerobj;                  // carries the countdown
    bool startgame = false;                        // a mode has been chosen
    bool gameon = true;                            // touches count (not after a time-out)
    bool complete = false;                         // the heap is cleared
    Handle<AudioSource> winSound;                  // the level's fanfare (optional)
    Handle<Text> levelLabel;                       // "Level n" on the intro (optional)

    static void reflect(Reflection<D3MatchingGameManager>& r);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Buttons.
    void HardEasy(int indexHE);
    void continuehardftn();
    void restart();
    void continueftn();
    // The ad layer, when the continue's video paid out.
    void givereward();
    // The two toys of the pair touched: pops them and counts the point.
    void destroyboth();

    // Delayed calls.
    void destrynewobjs();
    void confettiftn();
    void inspanel();
    void checking();
    void destroytmp();
    void destroytmp2();
    void destroytmp3();
    void soundftn();

private:
    Routine WaitTime();
    void flyPairTogether();
    void checkLevelCleared();
    void spawnHeap();
    void destroyHeap();
    void setTimerShown(bool shown);
    void showHint();
    Template popupFor(const std::string& tag) const;
};

}  // namespace tb
