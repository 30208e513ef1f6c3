/*
 * Builds keyframes from plain points and evaluates between them with cubic Hermite segments. Both
 * constructors sort by time because the binary search in evaluate needs ordered keys. Step mode
 * marks its keys with infinite tangents, which evaluate checks for before doing arithmetic with
 * them.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tb {
namespace {

constexpr float kHold = std::numeric_limits<float>::infinity();

// Points at equal times give 0 instead of a division by zero.
float slope(const CurvePoint& a, const CurvePoint& b) {
    const float dt = b.time - a.time;
    return dt > 0.0f ? (b.value - a.value) / dt : 0.0f;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve::AnimationCurve(const std::vector<CurvePoint>& points, TangentMode mode) {
    std::vector<CurvePoint> sorted = points;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CurvePoint& a, const CurvePoint& b) { return a.time < b.time; });
    const std::size_t n = sorted.size();
    keys_.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        Keyframe k{sorted[i].time, sorted[i].value, 0.0f, 0.0f};
        const bool first = i == 0;
        const bool last = i + 1 == n;
        switch (mode) {
            case TangentMode::Step:
                k.inTangent = kHold;
                k.outTangent = kHold;
                break;
            // An end key borrows the slope of its only neighbour. Points (0, 0), (1, 2), (3, 2)
            // give the middle key 2 in and 0 out.
            case TangentMode::Linear: {
                const float before = first ? 0.0f : slope(sorted[i - 1], sorted[i]);
                const float after = last ? 0.0f : slope(sorted[i], sorted[i + 1]);
                k.inTangent = first ? after : before;
                k.outTangent = last ? before : after;
                break;
            }
            case TangentMode::Smooth: {
                const float s = (first || last) ? 0.0f : slope(sorted[i - 1], sorted[i + 1]);
                k.inTangent = s;
                k.outTangent = s;
                break;
            }
        }
        keys_.push_back(k);
    }
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Written as a negation so that a NaN time also returns the first value.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after `time`; the segment starts one before it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // The early returns above ensure `next` is neither the first key nor end(), so both references
    // are valid.
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float dt = k1.time - k0.time;
    if (!(dt > 0.0f)) return k1.value;
    // An infinite tangent in the sum below would give infinity or NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes over time while s runs from 0 to 1, hence the factor dt. From 0 to 4
    // over dt = 2 with both slopes 2, s = 0.5 gives 0 + 0.5 + 2 - 0.5 = 2.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace tb
