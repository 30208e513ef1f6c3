#pragma once
// The can knock-down game's manager: it loads the level the settings store
// names, keeps a ball waiting at the spawn point, throws it towards the
// aiming marker when the finger lifts, moves on to the next level once every
// can has dropped, and offers five ball skins on a panel. Balls, cans and
// the panel reach it through `instance`.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/render/material.h"
#include "engine/ui/text.h"

namespace tb {

class Manager_HitCan : public Behaviour {
public:
    // The manager of the running game; none outside it.
    inline static Handle<Manager_HitCan> instance;

    std::vector<Handle<SceneObject>> selected;      // one highlight per ball skin
    std::vector<std::shared_ptr<Material>> m;       // one ball material per skin
    int ballno = 0;                                 // skin of the balls spawned from now on
    bool fallenall = false;                         // a level change is pending
    Handle<SceneObject> ballspanel;                 // the skin panel
    Handle<Animator> ballspanelanim;                // drives the panel by the bool "ballpanel"
    bool ballbool = true;                           // the next press of the panel button opens it
    bool ballready = false;                         // a ball waits to be thrown
    int indx = 0;                                   // the skin last pressed
    Handle<Text> levelNo;                           // the level number shown
    Handle<SceneObject> levelsParent;               // parent of the level copy
    Handle<AudioSource> blastSound, ballThrowSound, canHittingSound, canDroppingSound;
    AudioClipPtr droppingSound, hittingSound;       // one-shots on the two can sources
    Vec3 ballSpwanPos;                              // where new balls appear
    Template ballTemplate;
    Handle<SceneObject> parentObj;                  // parent of every spawned ball
    Handle<SceneObject> ball;                       // the ball waiting to be thrown
    float ballforce = 1.0f;                         // throw strength per unit of distance to the marker
    Handle<Transform> ballTarget;                   // the aiming marker
    int totalBalls = 999;                           // balls left
    std::vector<Template> allLevels;                // the levels in play order
    int currentLevel = 0;
    Plane plane{{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}};  // the aiming plane, z = 0
    bool gameHasStarted = false;
    int shootedBall = 0;                            // throws in this level
    Handle<SceneObject> myCurrentLevel;             // the level copy
    bool flag = true;                               // the label may still advance for this level

    static void reflect(Reflection<Manager_HitCan>& r);

    void awake() override;
    // Gravity, the stored level, the first ball.
    void start() override;
    // Throw on release, then the marker follows the pointer.
    void update() override;
    // Puts back the ambient light the game darkened.
    void onDestroy() override;

    void GroupFallenCheck();
    bool AllGrounded() const;
    void LoadNextLevel();
    bool IsPointerOverUIObject();
    void StartGame();
    void ballselectionbtn();
    void selectionbutton(int index);
    void printfblogs();

    // Spawns the next ball at the spawn point with the current skin.
    void spawnBall();

private:
    Routine LoadNextLevelRoutine();
    void loadLevel();
    void storeLevel();
    void logEvent(const std::string& name);
    void setPanelOpen(bool open);

    Color ambientBefore_;
    bool ambientTaken_ = false;
};

}  // namespace tb
