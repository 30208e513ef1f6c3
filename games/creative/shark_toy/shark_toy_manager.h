#pragma once
// The bite toy: an animal opens its mouth, each tapped tooth goes down with
// a click, and after a hidden number of presses the mouth snaps shut, a
// picture shows, the bite count goes up and the next animal opens its mouth.
// Buttons choose an animal directly.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/math/quat.h"
#include "engine/ui/text.h"

namespace tb {

class SharkToyManager : public Behaviour {
public:
    inline static Handle<SharkToyManager> instance;
    static constexpr int kAnimalCount = 3;

    int counter = 0;                         // teeth pressed on the current animal
    std::vector<Template> mainToyTemplate;   // the animals: crocodile, dog, fish
    Handle<SceneObject> mainToy;             // the spawned animal
    Handle<SceneObject> mainParent;          // its parent
    Handle<AudioSource> asource;             // plays the tooth click
    AudioClipPtr aclip;
    Handle<AudioSource> biteSource;          // the snap of the jaw
    AudioClipPtr biteClip;
    int target = 0;                          // presses that make the animal bite
    Handle<Text> completeCounter;            // shows com_count
    int com_count = 0;                       // bites since the game started
    Vec3 pos{-300.0f, 0.0f, 0.0f};           // where every animal is spawned
    Quat rotation;                           // how every animal is turned
    Handle<Animator> anim;                   // the animal's own controller
    std::vector<Handle<SceneObject>> selected;  // one highlight per animal button
    int toy = 0;                             // the animal in play
    Handle<SceneObject> img;                 // the picture at a bite or an animal change

    static void reflect(Reflection<SharkToyManager>& r);

    void awake() override;
    void start() override;
    void update() override;

    void Sharktoybutton(int index);
    void sharktoyanimation();
    void complete();
    void compltanimtrue();
    void againStart();
    void imgfalseftn();

private:
    void spawnAnimal();
    void drawTarget();
    void showSelected(int index);
    void logAnimal() const;
    Animator* jaw() const;
    void setJaw(bool open);
    void pressTooth(SceneObject& tooth);
};

}  // namespace tb
