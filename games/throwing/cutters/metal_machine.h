#pragma once
// The metal-cutting machine: four bars in a frame; while the button is held
// the guillotine comes down past their ends and slices a piece off each;
// at the lowest bar it glides back up, and the bars are fed out again.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/audio/audio_source.h"
#include "engine/core/template.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"

namespace tb {

class MetalCutManager : public Behaviour {
public:
    inline static Handle<MetalCutManager> instance;

    Handle<Transform> pos1, pos2, pos3, pos4;
    Handle<Transform> fallpos1, fallpos2, fallpos3, fallpos4;
    Handle<SceneObject> Gold1, Gold2, Gold3, Gold4;
    Template slicefallTemplate, slicenormalTemplate;
    std::vector<Handle<SceneObject>> triggers;
    Handle<AudioSource> cutSound;        // the shear of every cut
    Handle<ParticleSystem> sparks;       // a burst at every cut

    static void reflect(Reflection<MetalCutManager>& r);
    void awake() override { instance = this; }

    void cutBar(int n);
    // The feed animation of every bar's first child runs.
    void readyBars();
};

class MetalCutter : public Behaviour {
public:
    inline static Handle<MetalCutter> instance;

    Handle<Transform> cutterposdown, cutterposup;
    float speed = 1.0f;
    float startTime = 0.0f;
    float journeyLength = 0.0f;
    int direction = 0;
    bool iscut = false;

    static void reflect(Reflection<MetalCutter>& r);
    void awake() override { instance = this; }
    void update() override;
    void Reverse();
};

class MetalCutterPlate : public Behaviour {
public:
    static void reflect(Reflection<MetalCutterPlate>& r) { r.method("Ready2", &MetalCutterPlate::Ready2); }
    void onTriggerEnter(Collider& other) override;
    void Ready2();
};

class MetalMechineControl : public Behaviour, public PointerDownHandler, public PointerUpHandler {
public:
    // The button lights while held, as the gold machine's does.
    std::shared_ptr<Sprite> press, normal;
    Handle<Image> StartButton;

    static void reflect(Reflection<MetalMechineControl>& r) {
        r.field("StartButton", &MetalMechineControl::StartButton);
        r.method("OnPointerDown", &MetalMechineControl::OnPointerDown);
        r.method("OnPointerUp", &MetalMechineControl::OnPointerUp);
    }
    void onPointerPress(const PointerEventData&) override { OnPointerDown(); }
    void onPointerRelease(const PointerEventData&) override { OnPointerUp(); }
    void OnPointerDown();
    void OnPointerUp();
};

// The bin: a fallen slice ("cutted") is removed.
class MetalDestroyer : public Behaviour {
public:
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace tb
