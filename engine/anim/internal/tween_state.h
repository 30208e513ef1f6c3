#pragma once
// Internal to the anim module: the running state of one tween, shared by the
// builders (tween.cpp) and the AnimationSystem that steps it.
#include <functional>
#include <optional>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/object.h"

namespace tb::detail {

struct TweenState {
    virtual ~TweenState() = default;

    // Reads the start value (or takes from()) and works out the end value.
    virtual void begin() = 0;
    // Writes start + share × change (the share may leave 0..1 for overshooting curves).
    virtual void apply(float share) = 0;
    // Writes the exact start or end value.
    virtual void finish(bool atStart) = 0;

    float shape(float progress) const { return customEase ? customEase(progress) : evaluateEase(ease, progress); }

    TweenId id = 0;
    ObjectId target;  // the component written
    ObjectId owner;   // its scene object
    double duration = 0.0;
    double delay = 0.0;
    Ease ease = kDefaultEase;
    std::function<float(float)> customEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool unscaled = false;
    bool paused = false;
    TweenId after = 0;
    std::function<void()> onComplete;

    double waited = 0.0;   // of the delay
    double elapsed = 0.0;  // since the delay ended
    bool started = false;
    bool dead = false;
};

template <class V>
struct ValueTween final : TweenState {
    std::function<V()> get;
    std::function<void(const V&)> set;
    V value{};  // the end value, or the change when relative
    std::optional<V> from;
    bool angles = false;  // Euler degrees: absolute ends go the shortest way round
    V start{};
    V end{};

    void begin() override;
    void apply(float share) override;
    void finish(bool atStart) override { set(atStart ? start : end); }
};

}  // namespace tb::detail
