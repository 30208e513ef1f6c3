#pragma once
// Building blocks of the synthesis kit (synth.h): a sample buffer in time,
// envelopes, filters and the finishing pass that makes every clip safe to
// play (no DC, smooth ends, bounded peak).
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/math/mathf.h"

namespace tb::synth {

inline constexpr float kSampleRate = static_cast<float>(AudioClip::kDefaultSampleRate);
inline constexpr float kTwoPi = 2.0f * kPi;
// The loudest a finished clip may be.
inline constexpr float kMaxPeak = 0.9f;

// v limited to [lo, hi]; `fallback` when v is not a number.
inline float param(float v, float lo, float hi, float fallback) {
    if (!(v == v)) return fallback;
    return v < lo ? lo : (v > hi ? hi : v);
}

// Samples for `seconds` (at least one).
std::size_t sampleCount(float seconds);
inline float timeOf(std::size_t i) { return static_cast<float>(i) / kSampleRate; }

// Rises from 0 to 1 over `attack` seconds on a raised cosine, then decays
// exponentially with time constant `decay` (0: holds at 1).
float attackDecay(float t, float attack, float decay);
// 0 to 1 on a raised cosine as x goes from 0 to 1 (clamped).
float riseCosine(float x);

// White noise in [-1, 1] from the engine's generator type, seeded.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : random_(seed) {}
    float next() { return random_.range(-1.0f, 1.0f); }
    float uniform(float a, float b) { return random_.range(a, b); }
    bool chance(float p) { return random_.chance(p); }

private:
    Random random_;
};

// A sine oscillator whose frequency may change every sample.
class Oscillator {
public:
    float next(float frequency) {
        const float out = std::sin(phase_);
        phase_ += kTwoPi * frequency / kSampleRate;
        if (phase_ > kTwoPi) phase_ -= kTwoPi;
        return out;
    }

private:
    float phase_ = 0.0f;
};

// Second-order band-pass (gain 1 at the centre); the centre and Q may
// change every sample.
class BandPass {
public:
    float next(float x, float centre, float q);

private:
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole low-pass.
class LowPass {
public:
    float next(float x, float cutoff);

private:
    float y_ = 0;
};

// The last pass of every generator: removes DC, fades the first `fadeIn`
// and last `fadeOut` seconds on raised cosines (so both end samples are 0),
// scales to `peak` (capped at kMaxPeak) and wraps the samples as a clip.
AudioClipPtr finish(std::string name, std::vector<float> samples, float peak, float fadeIn, float fadeOut);

}  // namespace tb::synth
