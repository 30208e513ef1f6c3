#pragma once
// Game time. Scaled time drives updates, fixed steps, delayed calls and
// routines; unscaled time keeps going at a time scale of 0. Times are kept
// in double so that hours of play stay exact to the frame.
#include <cstdint>

namespace tb {

class Clock {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    // A long hitch runs at most this much game time, so physics never spirals.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // Inside a fixed step the frame time is the step, and time is the step's time.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
    double timeAsDouble() const { return inFixedStep_ ? fixedTime_ : time_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    double unscaledTimeAsDouble() const { return unscaledTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    float fixedTime() const { return static_cast<float>(fixedTime_); }
    float timeScale() const { return timeScale_; }
    std::int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    void setTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }
    void setFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0.0001f ? step : 0.0001f; }

    // Frame bookkeeping, called by the scene's frame loop.
    void beginFrame(float unscaledDelta);
    // How many fixed steps this frame owes (0..n); consumes them.
    int takeFixedSteps();
    void beginFixedStep();
    void endFixedStep() { inFixedStep_ = false; }

private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = kDefaultFixedDeltaTime;
    float timeScale_ = 1.0f;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace tb
