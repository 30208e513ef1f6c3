#pragma once
// The shredder: one of five objects lies on the belt; swiped up and to the
// right it travels to the machine, which draws it in slowly while a
// clipping plane cuts away what has gone inside. Fully in, the next object
// of the five is placed at once.
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"

namespace tb {

class ShredderManager : public Behaviour {
public:
    inline static Handle<ShredderManager> instance;
    // The next object's index, 0 to 4; it outlives the game for the whole run.
    inline static int generation_Number = 0;
    static constexpr int kObjects = 5;

    bool triggerstart = false;             // the object touches the machine
    bool gamestart = false;                // an object is in play
    std::shared_ptr<Material> shreddershade;  // its colour is the tint at the mouth
    Handle<SceneObject> finalbelt;
    Handle<SceneObject> machineSound, shreddingSound;
    std::vector<Template> shreddingObjects;
    Handle<SceneObject> instantiatedobject;
    Handle<SceneObject> mainGameParent;
    int shreddedCount = 0;                 // objects shredded since the game opened
    Handle<Text> shreddedText;
    Handle<ParticleSystem> doneSparkle;
    Handle<AudioSource> doneSound;

    static void reflect(Reflection<ShredderManager>& r);

    void awake() override;
    // Places the first object.
    void start() override;

    void instantiateother();
    void againstart();
    // The object in play has gone all the way in.
    void objectShredded();
};

}  // namespace tb
