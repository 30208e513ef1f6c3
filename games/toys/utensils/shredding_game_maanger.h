#pragma once
// The utensil shredder: three random utensils stand on three spots beside
// the machine. One dragged and released over the machine's mouth drops in,
// is shredded and counted 8 s later, and a new one takes its spot at once;
// released anywhere else it glides back to where it was picked up.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "engine/math/quat.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"

namespace tb {

class ShreddingMachineCollision;

class ShreddingGameMaanger : public Behaviour {
public:
    inline static Handle<ShreddingGameMaanger> instance;
    static constexpr float kGlideRate = 5.0f;   // share of the way back per second
    static constexpr float kGlideSeconds = 1.0f;

    std::vector<Template> allTemplates;
    Handle<Transform> toDrag;
    Vec3 startingposition;
    Quat startingrotation;
    Handle<SceneObject> selectedShape;
    bool done = false;                  // a utensil is inside the mouth's volume
    bool present = false;               // a rejected utensil is gliding back
    Handle<Camera> mycamera;
    Handle<Transform> MainGameObj;
    Handle<SceneObject> walls;
    Handle<SceneObject> first, second, third;
    Handle<Transform> FirstPosition, SecondPosition, ThirdPosition;
    Handle<Text> completecounter;
    int com_count = 0;
    float utensilHeight = 0.05f;        // where a placed utensil stands above its spot
    Handle<ShreddingMachineCollision> mouth;
    Handle<AudioSource> pickSound, dropSound, countSound;
    Handle<ParticleSystem> confetti;    // for every utensil counted

    static void reflect(Reflection<ShreddingGameMaanger>& r);

    void awake() override;
    // Places a utensil on each spot.
    void start() override;
    void update() override;

    void makePresentfalse();
    // One more utensil shredded.
    void addShredded();

private:
    SceneObject* placeOn(const Handle<Transform>& spot);
    void pick(Vec2 screen);
    void drag(Vec2 screen);
    void release();
};

}  // namespace tb
