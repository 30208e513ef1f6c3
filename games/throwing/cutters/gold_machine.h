#pragma once
// The gold-cutting machine: three ingots on a rack; while the button is
// held the saw rises along their ends and slices a piece off each, which
// drops with a clink onto the chute and into the bin; at the top the saw
// glides back down and the ingots are fed out again for the next pass.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"

namespace tb {

class GoldCutManager : public Behaviour {
public:
    inline static Handle<GoldCutManager> instance;

    Handle<Transform> pos1, pos2, pos3;
    Handle<Transform> fallpos1, fallpos2, fallpos3;
    Handle<SceneObject> Gold1, Gold2, Gold3;
    Template slicefallTemplate, slicenormalTemplate;
    AudioClipPtr gold;
    std::vector<Handle<SceneObject>> triggers;

    static void reflect(Reflection<GoldCutManager>& r);
    void awake() override { instance = this; }

    // Bar 1 to 3 gives way to a shortened bar and a falling slice.
    void cutBar(int n);
    // Every bar's feed animation runs (the next piece sticks out).
    void readyBars();
    // The clink of a landing slice, unless one is already sounding.
    void playLanding();
};

class GoldCutter : public Behaviour {
public:
    inline static Handle<GoldCutter> instance;

    Handle<Transform> cutterposdown, cutterposup;
    float speed = 1.0f;
    float startTime = 0.0f;
    float journeyLength = 0.0f;
    int direction = 0;                   // 0 idle, 1 cutting, 2 returning
    bool iscut = false;                  // the button is held
    Handle<AudioSource> Cuttingsound;
    std::vector<Handle<SceneObject>> soundtriggers;
    Handle<ParticleSystem> sparks;       // fly while the saw is in a bar

    static void reflect(Reflection<GoldCutter>& r);
    void awake() override { instance = this; }
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void Reverse();
};

class GoldCutterPlate : public Behaviour {
public:
    static void reflect(Reflection<GoldCutterPlate>& r) { r.method("Ready2", &GoldCutterPlate::Ready2); }
    // Lowers the hub's interstitial credit once, as the machine opens.
    void start() override;
    void onTriggerEnter(Collider& other) override;
    void Ready2();
};

class GoldMechineControl : public Behaviour, public PointerDownHandler, public PointerUpHandler {
public:
    std::shared_ptr<Sprite> press, normal;
    Handle<Image> StartButton;

    static void reflect(Reflection<GoldMechineControl>& r);
    void onPointerPress(const PointerEventData&) override { OnPointerDown(); }
    void onPointerRelease(const PointerEventData&) override { OnPointerUp(); }
    void OnPointerDown();
    void OnPointerUp();
};

// The chute a slice lands on first: each slice ("dd") clinks once.
class fallingsound : public Behaviour {
public:
    void onCollisionEnter(const Collision& collision) override;
};

// The bin: a fallen slice ("cutted") is removed with its holder.
class GoldDestroyer : public Behaviour {
public:
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace tb
