#pragma once
// The basketball thrower: a ball rolls up to the throwing point, the player
// flicks it at the hoop; input is taken at once, nothing blocks a throw.
#include "common/throw/flick_thrower.h"
#include "engine/audio/audio_source.h"

namespace tb {

class Throwball : public FlickThrower {
public:
    Handle<Transform> parentobj;    // parent of spawned balls
    float offsetZShotPoint = 1.0f;  // how far behind the throwing point a ball starts
    float powerToRoll = 2.0f;       // impulse that rolls it there
    Handle<AudioSource> throwSound;

    Throwball();
    static void reflect(Reflection<Throwball>& r);

    void start() override { touchPos.x = -1.0f; }

protected:
    SceneObject* makeBall() override;
    void beforeShot() override;
};

}  // namespace tb
