#pragma once
// The knife holder of the soap game, pushed by finger slides: up the screen
// pushes it forward through the soap (and the knife bites harder), down
// pulls it back; with no finger on the screen it glides home. Still while
// the soap game's `finished` is set.
#include "engine/core/behaviour.h"
#include "engine/input/input.h"

namespace tb {

class move : public Behaviour {
public:
    static constexpr float kHomeX = 0.65f;
    static constexpr float kHomeZ = 3.0f;
    static constexpr float kGlideRate = 5.0f;
    static constexpr float kIdleMass = 100.0f;
    static constexpr float kPushMass = 25.0f;
    static constexpr float kHoldMass = 10.0f;

    Touch touch;                   // the touch being read
    float speedModifier = 0.004f;  // world units per pixel of vertical finger movement

    static void reflect(Reflection<move>& r);

    void update() override;
};

}  // namespace tb
