#pragma once
// A sound: a name and mono samples at a sample rate. Clips are immutable once
// built and shared by pointer between the sources that play them, so the
// output can cache one device buffer per clip.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tb {

class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;

    // Samples are floats in [-1, 1]; values outside are clamped when rendered.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate);
    // From 16-bit samples (full scale = 32767).
    AudioClip(std::string name, const std::vector<std::int16_t>& samples, int sampleRate = kDefaultSampleRate);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    std::size_t sampleCount() const { return samples_.size(); }
    // Seconds at pitch 1.
    float length() const;
    // The samples as 16-bit integers, rounded and clamped to full scale.
    std::vector<std::int16_t> samples16() const;

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace tb
