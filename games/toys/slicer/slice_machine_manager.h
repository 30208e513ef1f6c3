#pragma once
// The slice machine: a random vegetable stands above the blades; pushed down
// by the finger, each segment that meets the blades comes out as a slice
// that flies to the plate. When the vegetable's slices are all out, the
// count goes up and the next vegetable comes 2 s later.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"

namespace tb {

class SliceMachineManager : public Behaviour {
public:
    inline static Handle<SliceMachineManager> instance;

    std::vector<Template> vegetables;
    std::vector<int> vegetablesPieces;      // slices each vegetable yields
    int totalPieces = 0;
    int countpieces = 0;
    Handle<AudioSource> asource;
    AudioClipPtr aclip;
    std::vector<Handle<Transform>> machineInstantiatePositions;
    Handle<Transform> targetposition;       // the plate
    Template carrotPieceTemplate, cucumberPieceTemplate, squashPieceTemplate, reddishPieceTemplate;
    Handle<Transform> mainparent;
    Handle<SceneObject> veg;
    Handle<Text> completeCounter;
    int com_count = 0;
    float gravity = -50.0f;                 // the machine's world gravity (y)
    Handle<ParticleSystem> cutSpray;        // juice at the blades for every slice
    Handle<ParticleSystem> doneSparkle;     // a shower when a vegetable is through
    Handle<AudioSource> doneSound;

    static void reflect(Reflection<SliceMachineManager>& r);

    void awake() override;
    // Sets the gravity and brings the first vegetable.
    void start() override;

    void invokestartagain();
    void startagain();
    // A segment of kind `tag` met the blades: a slice of that kind comes
    // out, and the count of the vegetable's slices goes on.
    void cutSegment(SceneObject& segment, const std::string& tag);

private:
    void bringVegetable();
    void showCount();
};

}  // namespace tb
