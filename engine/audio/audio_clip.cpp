/*
 * Keeps a sound's samples as floats and converts them from and to 16-bit integers, with 32767 as
 * full scale both ways.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>

namespace tb {

// A rate of zero or less falls back to the default, so length() never divides by zero.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate) {}

AudioClip::AudioClip(std::string name, const std::vector<std::int16_t>& samples, int sampleRate)
    : AudioClip(std::move(name), std::vector<float>(samples.size()), sampleRate) {
    // -32768 lands just below -1, and samples16() clamps it to -32767.
    for (std::size_t i = 0; i < samples.size(); ++i) samples_[i] = static_cast<float>(samples[i]) / 32767.0f;
}

float AudioClip::length() const { return static_cast<float>(static_cast<double>(samples_.size()) / sampleRate_); }

std::vector<std::int16_t> AudioClip::samples16() const {
    std::vector<std::int16_t> out(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        float s = samples_[i];
        // NaN fails both range tests, and s == s then catches it.
        s = s > 1.0f ? 1.0f : (s < -1.0f ? -1.0f : (s == s ? s : 0.0f));  // NaN renders as silence
        out[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    return out;
}

}  // namespace tb
