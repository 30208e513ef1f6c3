#pragma once
// One ring of a picture: while its rotator is enabled, the first finger
// that touches down on the ring turns it about its centre, following the
// finger around (see the angle rules in rules/ring_angles.h). A ratchet
// ticks as it turns. `check` freezes the ring; the hub sets it on the ring
// it finds as it leaves the game, and every ring of the game honours it.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "engine/render/camera.h"

namespace tb {

class SpriteRotator : public Behaviour {
public:
    // The ring that started last.
    inline static Handle<SpriteRotator> instance;

    Handle<Camera> currentCamera;      // finds the ring's centre on screen
    float prevAngle = 0.0f;            // the finger's angle around the ring at the last touch event
    float accumulatedRotation = 0.0f;  // every turn applied, summed
    bool dragging = false;             // a finger is turning this ring
    bool check = false;                // true: the ring ignores touches
    Handle<AudioSource> tickSound;     // the ratchet (scene value; optional)
    float tickEvery = 12.0f;           // degrees turned between ticks
    Template touchEffect;              // a glint where the finger takes hold (optional)

    static void reflect(Reflection<SpriteRotator>& r) {
        r.field("currentCamera", &SpriteRotator::currentCamera);
        r.field("prevAngle", &SpriteRotator::prevAngle);
        r.field("accumulatedRotation", &SpriteRotator::accumulatedRotation);
        r.field("dragging", &SpriteRotator::dragging);
        r.field("check", &SpriteRotator::check);
        r.field("tickSound", &SpriteRotator::tickSound);
        r.field("tickEvery", &SpriteRotator::tickEvery);
    }

    void start() override;
    void update() override;
    void onDisable() override;

private:
    float fingerAngle(Vec2 touch) const;
    void turnBy(float degrees);
    bool frozen() const;

    float sinceTick_ = 0.0f;
};

}  // namespace tb
