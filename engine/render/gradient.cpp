/*
 * Evaluates keyed gradients and curves through one shared template, interpolate, which finds the
 * first key at or after t and mixes it with the key before. Gradient runs it twice, once for
 * colour and once for alpha, while Curve runs it once on plain floats.
 */
#include "engine/render/gradient.h"

#include <algorithm>

namespace tb {
namespace {

// Linear interpolation through keys sorted by time; `get` reads a key's value.
template <class Key, class Value, class Get, class Mix>
Value interpolate(const std::vector<Key>& keys, float t, Value none, Get get, Mix mix) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Needs ascending times. Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25; of two keys
        // sharing a time, the earlier wins exactly at that time and the later just after it.
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return mix(get(keys[i - 1]), get(keys[i]), f);
        }
    }
    return get(keys.back());
}

}  // namespace

Color Gradient::evaluate(float t) const {
    t = clamp01(t);
    Color c = interpolate(
        colorKeys, t, Color::white(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return lerp(a, b, f); });
    // Replaces the alpha mixed from the colour keys, so only alphaKeys decide opacity.
    c.a = interpolate(
        alphaKeys, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return lerp(a, b, f); });
    return c;
}

Gradient Gradient::between(Color from, Color to) {
    Gradient g;
    g.colorKeys = {{from, 0.0f}, {to, 1.0f}};
    g.alphaKeys = {{from.a, 0.0f}, {to.a, 1.0f}};
    return g;
}

// Unlike Gradient, t is not clamped, so keys may lie outside 0 to 1.
float Curve::evaluate(float t) const {
    return interpolate(
        keys, t, 1.0f, [](const CurveKey& k) { return k.value; },
        [](float a, float b, float f) { return lerp(a, b, f); });
}

}  // namespace tb
