#include "engine/core/clock.h"

#include <algorithm>

namespace tb {

void Clock::beginFrame(float unscaledDelta) {
    unscaledDelta = std::clamp(unscaledDelta, 0.0f, kMaximumDeltaTime);
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale_;
    time_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
}

int Clock::takeFixedSteps() {
    // A tiny tolerance keeps 0.02 s steps from slipping a frame through
    // rounding when the frame time is a multiple of the step.
    const double step = fixedDeltaTime_;
    int steps = 0;
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        ++steps;
    }
    if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
    return steps;
}

void Clock::beginFixedStep() {
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
}

}  // namespace tb
