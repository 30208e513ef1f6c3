#pragma once
// The picture-spin manager: ten pictures, each cut into four rings. Showing
// a picture turns its rings to random angles and selects ring 0; the ring
// buttons select which ring the finger turns. When every ring of the shown
// picture is upright again the rings settle exactly upright and the
// celebration shows until the next picture.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace tb {

class Completephotospine;

class PhotoSpinManager : public Behaviour {
public:
    // The manager of the running game; none outside it.
    inline static Handle<PhotoSpinManager> instance;

    std::vector<Handle<SceneObject>> allSprites;         // the pictures; four ring children each
    std::vector<Handle<SceneObject>> picturesSelectors;  // one highlight per picture button
    std::vector<Handle<SceneObject>> circleSelectors;    // one highlight per ring button
    Handle<SceneObject> selectedSprite;                  // the picture in play
    int picnumber = 0;                                   // its index
    Handle<Camera> photospinCamera;
    Handle<SpriteRenderer> sr;                           // the camera shows exactly its width
    Handle<SceneObject> confetti;                        // the celebration
    Handle<SceneObject> hint;                            // how to play; hidden once a ring has been turned
    Handle<Completephotospine> completion;               // owns the next action and the solved flag
    Handle<AudioSource> selectSound;                     // a soft pop for every choice
    Handle<AudioSource> winSound;
    float uprightTolerance = 8.0f;                       // degrees from upright that still count

    static void reflect(Reflection<PhotoSpinManager>& r) {
        r.field("allSprites", &PhotoSpinManager::allSprites);
        r.field("picturesSelectors", &PhotoSpinManager::picturesSelectors);
        r.field("circleSelectors", &PhotoSpinManager::circleSelectors);
        r.field("selectedSprite", &PhotoSpinManager::selectedSprite);
        r.field("picnumber", &PhotoSpinManager::picnumber);
        r.field("photospinCamera", &PhotoSpinManager::photospinCamera);
        r.field("sr", &PhotoSpinManager::sr);
        r.field("confetti", &PhotoSpinManager::confetti);
        r.field("hint", &PhotoSpinManager::hint);
        r.field("uprightTolerance", &PhotoSpinManager::uprightTolerance);
        r.method("selectSprite", &PhotoSpinManager::selectSprite);
        r.method("selectCircle", &PhotoSpinManager::selectCircle);
        r.method("nextpic", &PhotoSpinManager::nextpic);
    }

    void awake() override;
    // Fits the camera to `sr`'s width and shows picture 0.
    void start() override;

    // Shows picture `number` (0..9) with its rings scrambled; other numbers do nothing.
    void selectSprite(int number);
    // Lets only ring `number` (0..3) of the shown picture turn.
    void selectCircle(int number);
    // Shows the picture after the shown one, the first after the last.
    void nextpic();

    // True when the hub (or anyone) froze any ring of this game.
    bool anyRingFrozen() const;
    // A finger let go of a ring: the hint has served; celebrates when every
    // ring is upright.
    void ringReleased();

private:
    void showPicture(int number, bool logIt);
    void enableOnlyRing(int ring);
    void celebrate();
};

}  // namespace tb
