#pragma once
// A curve of keyed values over time, evaluated with cubic Hermite segments.
// Used by animation clip tracks and as a custom tween easing curve.
#include <vector>

namespace tb {

// How the tangents of keys given as plain points are chosen:
//   Linear  straight segments between the keys
//   Step    each key's value holds until the next key
//   Smooth  one slope through each key (the neighbours' slope), flat at the
//           first and last key
enum class TangentMode { Linear, Step, Smooth };

struct CurvePoint {
    float time = 0.0f;
    float value = 0.0f;
};

// An infinite outTangent (or the next key's inTangent) holds the value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time (keys at equal times keep their order and make a jump).
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(const std::vector<CurvePoint>& points, TangentMode mode);

    // Before the first key the first value, after the last key the last
    // value; 0 for a curve without keys.
    float evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    // Time of the last key (0 without keys).
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace tb
