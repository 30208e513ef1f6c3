#pragma once
// The paper toss thrower and the game's state: a crumpled ball rolls up to
// the throwing point, the player flicks it at the waste basket in use, and
// a panel switches between baskets (the count starts over). Caught balls
// stay in their basket's container until it is emptied. Detectors, balls
// and the score panel reach it through `instance`.
#include <memory>
#include <vector>

#include "common/throw/flick_thrower.h"
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/ui/text.h"

namespace tb {

class ThrowPapper : public FlickThrower {
public:
    inline static Handle<ThrowPapper> instance;

    // Seconds of the basket change: the cover, clearing the incoming
    // basket's old balls, hiding the outgoing basket.
    static constexpr float kCoverTime = 1.0f;
    static constexpr float kClearTime = 0.6f;
    static constexpr float kSwapTime = 0.8f;

    std::vector<Handle<SceneObject>> papercontainers;  // per basket: caught balls are parented here
    std::vector<Handle<SceneObject>> baskets;          // each with an Animator having the trigger "forward"
    Handle<Transform> parentobj;                       // parent of spawned balls
    float offsetZShotPoint = 1.0f;                     // how far behind the throwing point a ball starts
    float powerToRoll = 2.0f;                          // impulse that rolls it there
    int basketnum = 0;                                 // the basket in use
    std::vector<Handle<SceneObject>> selected;         // highlight of each basket button
    Handle<SceneObject> selectedbasket;                // the basket shown
    int scores = 0;                                    // balls caught since the last basket change
    Handle<SceneObject> img;                           // the cover shown while the basket changes
    Handle<Text> textScore;
    bool finished = false;  // input ignored, nothing held

    // The single-basket variant's basket, its container and its colours.
    Handle<SceneObject> basket;
    Handle<SceneObject> papercontainer;
    std::vector<std::shared_ptr<Material>> BasketMaterials;
    int colorcounter = 0;

    // Sounds of the throw, the catch and a full basket.
    Handle<AudioSource> throwSound;
    Handle<AudioSource> catchSound;
    Handle<AudioSource> fullSound;
    Handle<SceneObject> winPanel;  // "Basket full!", shown while the basket is emptied

    ThrowPapper();
    static void reflect(Reflection<ThrowPapper>& r);

    void awake() override;
    // The first basket, and the short start block after an interstitial.
    void start() override;
    void onDestroy() override;

    void basketsbutton(int index);
    void imgdestroy();
    void papersdstroy();
    void basketftn();
    void finishedtruee();
    void ChangeBasketColor();
    void hideWinPanel();

    // Shows `scores` in the label.
    void showScore();

protected:
    SceneObject* makeBall() override;
    bool inputHeld() const override { return finished; }
    bool shotBlocked() const override;
    void beforeShot() override;

private:
    void clearContainer(int index);
};

}  // namespace tb
