#pragma once
// The cookie carving game: a honeycomb cookie stamped with one of fourteen
// shapes. The needle follows the finger over the cookie; the needle's
// trigger (DalgonaTrigger) cuts the outline pieces it meets and breaks the
// cookie when it meets the inside. After 31 cut pieces the shape is free:
// the reward shows, the count goes up and the next shape follows 2.5 s
// later; a broken cookie brings the same shape back 1.5 s later. Buttons
// choose a shape.
//
// A shape object (an entry of DalgonaObjects) holds the stamped picture,
// its outline pieces (tag "mask": a polygon trigger and, on its child, the
// cut groove's sprite, shown once cut) and its inside (tag "shape").
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"

namespace tb {

class DalgonaManager : public Behaviour {
public:
    inline static Handle<DalgonaManager> instance;
    // The current cookie is finished or broken: the needle no longer moves.
    inline static bool iscompleted = false;

    static constexpr int kCutsToFree = 31;
    static constexpr float kNextShapeDelay = 2.5f;
    static constexpr float kRetryDelay = 1.5f;

    Handle<SceneObject> DalgonaNeedle;
    Vec3 worldpos;                        // the finger's last world point
    Handle<SceneObject> NeedleSparks;     // shown while a finger is down on the cookie
    Handle<SceneObject> HidingPieces;     // holds every shape's outline pieces
    Handle<SceneObject> Dalgona;          // the cookie
    int currentshapeint = 0;
    Handle<Transform> RefNeedlepos;       // the needle's rest
    int cutcounter = 0;
    Handle<SceneObject> DetectTouchController;  // the touch surface
    Handle<SceneObject> Completepts;
    Handle<Text> DalgonaCountertext;
    Handle<SceneObject> Tutorialobj;
    int counter = 0;                      // cookies finished since the game started
    std::vector<Handle<SceneObject>> DalgonaObjects;
    std::vector<Handle<SceneObject>> DalgonaButtons;
    Handle<SceneObject> img;
    Handle<AudioSource> completeSound;
    Vec2 view{6.0f, 12.0f};  // the world area the camera keeps on screen

    static void reflect(Reflection<DalgonaManager>& r);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Bound to the shape buttons.
    void CookieButtons(int number);
    void Completed();
    void Afterfaiuler();
    // Lays out shape currentshapeint.
    void AfterFailfornonvid();
    void DisplayScore();

private:
    void layOut(int shape, bool hideReward);
    bool fingerOnCookie(Vec2 screen) const;
    Vec3 worldPointOf(Vec2 screen) const;
    void moveNeedleTo(Vec3 point);
};

}  // namespace tb
