#pragma once
// A balloon bobbing gently on its string: it rises and sinks a little and
// sways side to side about where the board put it, each balloon out of
// step with the others.
#include "engine/core/behaviour.h"
#include "engine/math/vec.h"

namespace tb {

class BalloonBob : public Behaviour {
public:
    float height = 0.08f;  // world units up and down
    float sway = 4.0f;     // degrees either way
    float speed = 1.6f;    // radians per second
    float phase = 0.0f;    // radians

    static void reflect(Reflection<BalloonBob>& r) {
        r.field("height", &BalloonBob::height);
        r.field("sway", &BalloonBob::sway);
        r.field("speed", &BalloonBob::speed);
        r.field("phase", &BalloonBob::phase);
    }

    void start() override;
    void update() override;

private:
    Vec3 rest_;
    float restTilt_ = 0.0f;
};

}  // namespace tb
