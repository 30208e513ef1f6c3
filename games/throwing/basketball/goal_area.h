#pragma once
// The trigger volume under the rim: every entry of a ball scores, with a
// star burst, a cheer and a swish of the net. A ball that drops through,
// bounces and comes back in scores again.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/render/particle_system.h"

namespace tb {

class GoalArea : public Behaviour {
public:
    Handle<ParticleSystem> psStar;
    Handle<SceneObject> win;  // carries the cheer's audio source
    int score = 0;            // goals since the start or the last reset
    Handle<SceneObject> net;  // swings when a ball goes through

    static void reflect(Reflection<GoalArea>& r) {
        r.field("psStar", &GoalArea::psStar);
        r.field("win", &GoalArea::win);
        r.field("score", &GoalArea::score);
        r.field("net", &GoalArea::net);
        r.method("Restartit", &GoalArea::Restartit);
    }

    void start() override { score = 0; }
    void onTriggerEnter(Collider& other) override;

    void Restartit() { score = 0; }

private:
    void swishNet();
};

}  // namespace tb
