/*
 * Counts fast reversals of the pointer from frame to frame to detect a shake.
 */
#include "games/toys/dice/mouse_shake.h"

namespace tb {

bool MouseShake::feed(Vec2 position, float deltaTime, float screenHeight) {
    const Vec2 move = position - last_;
    const bool first = !seen_;
    seen_ = true;
    last_ = position;
    if (first || deltaTime <= 0.0f || screenHeight <= 0.0f) return false;

    rest_ -= deltaTime;
    sinceReversal_ += deltaTime;
    // Each reversal restarts the window, so the limit applies to the gap between two reversals,
    // not to all three together.
    if (sinceReversal_ > kWindow) reversals_ = 0;
    if (length(move) / deltaTime < kSweepSpeed * screenHeight) return false;

    if (sqrLength(sweep_) > 0.0f && dot(move, sweep_) < 0.0f) {
        ++reversals_;
        sinceReversal_ = 0.0f;
    }
    sweep_ = move;
    // Reversals made during the rest still count, so steady shaking can fire again soon after it.
    if (reversals_ < kReversals || rest_ > 0.0f) return false;
    reversals_ = 0;
    rest_ = kRest;
    return true;
}

}  // namespace tb
