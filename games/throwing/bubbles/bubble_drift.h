#pragma once
// Sways a rising bubble gently from side to side: a sideways push on its
// Rigidbody2D that swings back and forth.
#include "engine/core/behaviour.h"

namespace tb {

class BubbleDrift : public Behaviour {
public:
    float Sway = 0.3f;        // peak sideways acceleration, units per second squared
    float SwayPeriod = 4.0f;  // seconds for one swing there and back
    float SwayPhase = 0.0f;   // radians, so that bubbles swing out of step

    static void reflect(Reflection<BubbleDrift>& r) {
        r.field("Sway", &BubbleDrift::Sway);
        r.field("SwayPeriod", &BubbleDrift::SwayPeriod);
        r.field("SwayPhase", &BubbleDrift::SwayPhase);
    }

    void fixedUpdate() override;
};

}  // namespace tb
