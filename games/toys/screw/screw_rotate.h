#pragma once
// Turns the nut on the upright bolt while one finger that landed on it
// drags sideways: right screws it up, left screws it down, between
// `startpoint` and `endpoint`. The ratchet's volume follows the finger's
// speed; lifting the finger ends the turn and silences the ratchet a
// quarter of a second later. Enabled only while the nut is being turned.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/routine.h"
#include "engine/render/particle_system.h"

namespace tb {

class AudioSource;

class screwRotate : public Behaviour {
public:
    float startpoint = 0.0f;  // lowest world height of the nut
    float endpoint = 1.0f;    // highest world height of the nut

    // Glints thrown off the thread while the nut turns, and the ring that
    // shows when it runs into either end.
    Handle<ParticleSystem> glints;
    Handle<ParticleSystem> stopRing;

    static void reflect(Reflection<screwRotate>& r) {
        r.field("startpoint", &screwRotate::startpoint);
        r.field("endpoint", &screwRotate::endpoint);
        r.field("glints", &screwRotate::glints);
        r.field("stopRing", &screwRotate::stopRing);
    }

    void update() override;
    void onDisable() override;

    // Waits a quarter of a second, then stops the ratchet.
    Routine myroutine();

private:
    void keepOnTheBolt();
    void turn(float dx, float movement);
    void setGlinting(bool on);
    static AudioSource* ratchet();

    bool atAnEnd_ = false;
};

}  // namespace tb
