#pragma once
// Values that vary over a particle's life or pick at random between two
// ends: a colour gradient, a piecewise-linear curve, and float and colour
// ranges drawn from the engine's random generator.
#include <vector>

#include "engine/core/random.h"
#include "engine/math/color.h"

namespace tb {

struct GradientColorKey {
    Color color = Color::white();
    float time = 0.0f;  // 0..1
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;  // 0..1
};

// Colour and alpha keys interpolated linearly; no keys reads as opaque white.
struct Gradient {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    Color evaluate(float t) const;
    // From one colour to another (alpha included).
    static Gradient between(Color from, Color to);
};

struct CurveKey {
    float time = 0.0f;
    float value = 1.0f;
};

// Piecewise linear through its keys (sorted by time); flat beyond the ends;
// no keys reads as 1.
struct Curve {
    std::vector<CurveKey> keys;

    float evaluate(float t) const;
    static Curve linear(float from, float to) { return Curve{{{0.0f, from}, {1.0f, to}}}; }
};

// A float from [min, max] (the same value when they are equal).
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads naturally
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float pick(Random& rng) const { return min == max ? min : rng.range(min, max); }
};

// A colour between two ends, mixed by one random fraction.
struct ColorRange {
    Color min = Color::white();
    Color max = Color::white();

    ColorRange() = default;
    ColorRange(Color value) : min(value), max(value) {}  // NOLINT
    ColorRange(Color lo, Color hi) : min(lo), max(hi) {}
    Color pick(Random& rng) const { return min == max ? min : lerp(min, max, rng.value()); }
};

}  // namespace tb
