#pragma once
// A shake of the pointer on a desktop: the mouse (or a finger) swept fast
// back and forth. Fed once a frame with the pointer position, it reports the
// frame in which the third quick reversal of direction within a short time
// completes a shake, then rests for a moment so one shake throws once.
#include "engine/math/vec.h"

namespace tb {

class MouseShake {
public:
    // Speed that counts as a sweep, in screen heights per second.
    static constexpr float kSweepSpeed = 1.6f;
    // Reversals that make a shake, and the time they must fall within.
    static constexpr int kReversals = 3;
    static constexpr float kWindow = 0.7f;
    // Quiet time after a shake.
    static constexpr float kRest = 0.6f;

    // True in the frame a shake completes. `screenHeight` in pixels.
    bool feed(Vec2 position, float deltaTime, float screenHeight);

private:
    bool seen_ = false;
    Vec2 last_;
    Vec2 sweep_;             // direction of the last fast sweep (zero: none yet)
    int reversals_ = 0;
    float sinceReversal_ = 0.0f;
    float rest_ = 0.0f;
};

}  // namespace tb
