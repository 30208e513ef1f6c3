/*
 * Maps a tween's progress to an eased share, with no stored state. evaluateEase() clamps the
 * progress, settles both ends itself and then picks a curve. Most curves are written once in their
 * "in" form and turned into the other two by out() and inOut(), so a change to an in curve reaches
 * its relatives. Bounce goes the other way and starts from outBounce().
 */
#include "engine/anim/ease.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace tb {
namespace {

// Four pieces of one parabola, shifted so that neighbours meet at 1. As n1 is d1 squared, the
// first reaches 1 at t = 1/2.75; the second is centred on 1.5/2.75, dips to 0.75 and is back at 1
// at 2/2.75.
float outBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1) return n1 * t * t;
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

// The in-out form of an "in" curve: the in curve on the first half, its
// mirror on the second.
template <class In>
float inOut(In in, float t) {
    // The halves meet at 0.5 only if in(1) is 1. With inQuad, 0.25 gives 0.25 / 2 = 0.125 and 0.75
    // gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inQuart(float t) { return t * t * t * t; }
float inSine(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float inExpo(float t) { return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f); }
constexpr float kBack = 1.70158f;
// Negative until t passes kBack / (kBack + 1), about 0.63.
float inBack(float t) { return (kBack + 1.0f) * t * t * t - kBack * t * t; }
float inElastic(float t) {
    if (t == 0.0f || t == 1.0f) return t;
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
}
float inBounce(float t) { return 1.0f - outBounce(1.0f - t); }

template <class In>
float out(In in, float t) {
    return 1.0f - in(1.0f - t);
}

}  // namespace

float evaluateEase(Ease ease, float t) {
    t = clamp01(t);
    // Settled before the switch, so rounding inside a curve cannot shift the ends.
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return inQuad(t);
        case Ease::OutQuad: return out(inQuad, t);
        case Ease::InOutQuad: return inOut(inQuad, t);
        case Ease::InCubic: return inCubic(t);
        case Ease::OutCubic: return out(inCubic, t);
        case Ease::InOutCubic: return inOut(inCubic, t);
        case Ease::InQuart: return inQuart(t);
        case Ease::OutQuart: return out(inQuart, t);
        case Ease::InOutQuart: return inOut(inQuart, t);
        case Ease::InSine: return inSine(t);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InExpo: return inExpo(t);
        case Ease::OutExpo: return out(inExpo, t);
        case Ease::InOutExpo: return inOut(inExpo, t);
        case Ease::InBack: return inBack(t);
        case Ease::OutBack: return out(inBack, t);
        case Ease::InOutBack: {
            // A stronger overshoot for the halves, so the whole swing matches the in/out forms.
            constexpr float c2 = kBack * 1.525f;
            auto half = [](float u) { return u * u * ((c2 + 1.0f) * u - c2); };
            return inOut(half, t);
        }
        case Ease::InElastic: return inElastic(t);
        case Ease::OutElastic: return out(inElastic, t);
        case Ease::InOutElastic: {
            constexpr float c5 = 2.0f * kPi / 4.5f;
            auto half = [](float u) {
                if (u == 0.0f) return 0.0f;
                // At u = 1 the angle is -1.125 * c5, a quarter turn back, so the half ends on 1 as
                // inOut() needs.
                return -std::pow(2.0f, 10.0f * u - 10.0f) * std::sin((10.0f * u - 11.125f) * c5);
            };
            return inOut(half, t);
        }
        case Ease::InBounce: return inBounce(t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return inOut(inBounce, t);
    }
    return t;
}

}  // namespace tb
