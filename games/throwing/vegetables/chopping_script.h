#pragma once
// The vegetable-chopping game: each press of the cut button chops the next
// slice off the vegetable on the board (it drops free with a small random
// push) and slides the board so the following slice comes under the knife.
// When every slice is off, the count of finished vegetables goes up, the
// next vegetable of the cycle replaces the cut one and the board glides back.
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

class ChoppingScript : public Behaviour {
public:
    inline static constexpr float kVegetableLocalScale = 0.1338085f;

    float VegitablesGravity = -20.0f;
    Handle<Text> NoOfCutText;
    Handle<SceneObject> Cuttingboard;   // two fixed parts, then the vegetable as its third child
    int indexno = 15;                    // the next board position in positionsForKnife
    int no = 15;                         // the next slice among the vegetable's children; -1 when all are cut
    Handle<Animator> knife;              // with the state "KnifeAnimator"
    int RandomNumber = 0;                // the push chosen for the last slice
    Handle<AudioSource> SoundSource;
    AudioClipPtr CuttingAudio;
    Handle<SceneObject> CurrentVegitable;
    bool Iscut = true;                   // the cut button is live
    std::vector<Template> VegitablesObjs;
    std::vector<Vec3> positionsForKnife;
    std::vector<Vec3> poitioofknifeforcarrot, poitioofknifeforcucumber, poitioofknifeforRaddish,
        positionsForKnifeOfBringal, positionsForKnifeOfLadyFinger, positionsForKnifeOfChilli;
    Vec3 instantiatedPosition, instantiatedPosition_Carrot, instantiatedPosition_Raddish, instantiatedPosition_Bringal,
        instantiatedPosition_ladyFinger, instantiatedPosition_chilli;
    int vegetableIndex = 0;
    bool finished = false;               // presses are ignored
    Handle<SceneObject> buttoncut;
    Handle<ParticleSystem> juice;        // sprays at every chop
    Handle<ParticleSystem> sparkle;      // confetti for every finished vegetable
    Handle<AudioSource> doneSound;       // the chime of a finished vegetable

    static void reflect(Reflection<ChoppingScript>& r);

    // Spawns a random vegetable of the cycle on the board.
    void awake() override;
    // Sets the game's gravity and, right after a launch, blocks the button.
    void start() override;

    void startCuttingFun();
    void Cuttingboard_pos();
    void AllowCutting();
    void finishedtruee();

private:
    SceneObject& spawnVegetable(int index);
    // Places the vegetable by its tag and picks its board positions; false
    // for a vegetable of no known kind.
    bool placeByTag(SceneObject& vegetable);
    // `oneFinished`: the vegetable going was cut through and counts.
    void startNextVegetable(bool oneFinished);
    Routine nextVegetable(bool oneFinished);
    void showCount(int count);
    int finishedCount_ = 0;
    bool changing_ = false;
};

}  // namespace tb
