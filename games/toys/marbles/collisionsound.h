#pragma once
// collisionsound: a target marble. It clacks on every collision, louder the
// faster it moves, and knows whether it lies inside the ring (a trigger
// volume tagged "circle").
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace tb {

class collisionsound : public Behaviour {
public:
    static constexpr float kSpeedAtFullVolume = 10.0f;

    Handle<AudioSource> asorce;
    bool inn = false;

    static void reflect(Reflection<collisionsound>& r);

    void start() override;
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace tb
