/*
 * Turns raw sample buffers into finished clips and supplies the envelopes and filters that shape
 * them. The filters carry their state from one call to the next, so each instance serves one
 * signal, one call per sample in time order. finish() then removes DC, fades the ends and scales,
 * in that order.
 */
#include "engine/audio/internal/synth_dsp.h"

#include <algorithm>

namespace tb::synth {

std::size_t sampleCount(float seconds) {
    // Rounding matters: 0.16f is slightly below 0.16, and truncation would give 7055 samples
    // instead of 7056 at 44100 Hz.
    const double n = std::round(static_cast<double>(seconds) * AudioClip::kDefaultSampleRate);
    return n < 1.0 ? 1 : static_cast<std::size_t>(n);
}

float riseCosine(float x) {
    x = x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x);
    return 0.5f - 0.5f * std::cos(kTwoPi * 0.5f * x);
}

float attackDecay(float t, float attack, float decay) {
    const float rise = attack > 0.0f ? riseCosine(t / attack) : 1.0f;
    // The decay counts from the end of the attack, where both branches meet at 1.
    if (decay <= 0.0f || t <= attack) return rise;
    return rise * std::exp(-(t - attack) / decay);
}

float BandPass::next(float x, float centre, float q) {
    // Coefficients of the constant-peak band-pass biquad.
    centre = std::clamp(centre, 20.0f, kSampleRate * 0.45f);
    q = std::max(q, 0.05f);
    const float w0 = kTwoPi * centre / kSampleRate;
    const float alpha = std::sin(w0) / (2.0f * q);
    const float a0 = 1.0f + alpha;
    const float b0 = alpha / a0;
    const float b2 = -alpha / a0;
    const float a1 = -2.0f * std::cos(w0) / a0;
    const float a2 = (1.0f - alpha) / a0;
    const float y = b0 * x + b2 * x2_ - a1 * y1_ - a2 * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

float LowPass::next(float x, float cutoff) {
    cutoff = std::clamp(cutoff, 1.0f, kSampleRate * 0.45f);
    const float a = 1.0f - std::exp(-kTwoPi * cutoff / kSampleRate);
    y_ += a * (x - y_);
    return y_;
}

AudioClipPtr finish(std::string name, std::vector<float> samples, float peak, float fadeIn, float fadeOut) {
    // DC blocker: a first-order high-pass at about 20 Hz.
    const float r = std::exp(-kTwoPi * 20.0f / kSampleRate);
    float xPrev = 0.0f, yPrev = 0.0f;
    for (float& s : samples) {
        const float y = s - xPrev + r * yPrev;
        xPrev = s;
        yPrev = y;
        s = y;
    }

    const std::size_t n = samples.size();
    // Fades are capped at the clip's length, so on a very short clip they overlap and multiply.
    const std::size_t in = std::min(n, std::max<std::size_t>(2, sampleCount(fadeIn)));
    const std::size_t out = std::min(n, std::max<std::size_t>(2, sampleCount(fadeOut)));
    for (std::size_t i = 0; i < in; ++i) samples[i] *= riseCosine(static_cast<float>(i) / static_cast<float>(in));
    for (std::size_t i = 0; i < out; ++i)
        samples[n - 1 - i] *= riseCosine(static_cast<float>(i) / static_cast<float>(out));

    float loudest = 0.0f;
    // Measured after the filter and fades, since both change the level; a silent buffer skips the
    // division.
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    const float target = param(peak, 0.0f, kMaxPeak, kMaxPeak);
    if (loudest > 0.0f) {
        const float gain = target / loudest;
        for (float& s : samples) s = std::clamp(s * gain, -target, target);
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

}  // namespace tb::synth
