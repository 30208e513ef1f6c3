// The struck and tonal sounds of the kit: pop, click, tick, chime, hum.
#include <array>

#include "engine/audio/synth.h"
#include "engine/audio/internal/synth_dsp.h"

namespace tb {

using namespace synth;

AudioClipPtr synthPop(const PopParams& p, std::string name) {
    const float pitch = param(p.pitch, 40.0f, 8000.0f, 380.0f);
    const float length = param(p.length, 0.02f, 5.0f, 0.16f);
    const float brightness = param(p.brightness, 0.0f, 1.0f, 0.5f);
    const float noiseLevel = param(p.noise, 0.0f, 1.0f, 0.35f);
    // The lower limit keeps the shortened decays below above 0, which attackDecay() would take as
    // "hold at full level".
    const float decay = param(p.decay, 0.002f, 2.0f, 0.035f);

    std::vector<float> s(sampleCount(length));
    Noise noise(p.seed);
    Oscillator body, overtone, sub;
    BandPass snapBand;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = timeOf(i);
        // The membrane releases: the body starts high and settles on pitch.
        const float glide = 1.0f + 0.55f * std::exp(-t / 0.009f);
        // The default pitch starts at 589 Hz and is down to about 457 Hz after 9 ms. The body,
        // overtone and sub all follow this frequency, so they glide together.
        const float f = pitch * glide;
        float v = body.next(f) * attackDecay(t, 0.0012f, decay);
        // An inharmonic overtone makes it hollow rather than a beep.
        v += (0.15f + 0.35f * brightness) * overtone.next(f * 2.63f) * attackDecay(t, 0.0008f, decay * 0.4f);
        // A little weight underneath.
        v += 0.25f * sub.next(f * 0.5f) * attackDecay(t, 0.002f, decay * 0.8f);
        // The snap of air as it gives way.
        const float snap = snapBand.next(noise.next(), 1400.0f + 3600.0f * brightness, 0.9f);
        // The burst has its own fixed time constant of 3.5 ms, so a longer `decay` stretches the
        // body but not the snap.
        v += noiseLevel * 2.2f * snap * attackDecay(t, 0.0004f, 0.0035f);
        s[i] = v;
    }
    // A fade-in of 0.6 ms, about 26 samples, is shorter than the body's attack and leaves most of
    // the snap in place.
    return finish(std::move(name), std::move(s), p.peak, 0.0006f, std::min(0.02f, length * 0.3f));
}

AudioClipPtr synthClick(const ClickParams& p, std::string name) {
    const float pitch = param(p.pitch, 200.0f, 12000.0f, 2600.0f);
    const float length = param(p.length, 0.01f, 2.0f, 0.07f);
    const float brightness = param(p.brightness, 0.0f, 1.0f, 0.6f);
    const float noiseLevel = param(p.noise, 0.0f, 1.0f, 0.5f);
    const float decay = param(p.decay, 0.001f, 0.5f, 0.006f);
    // Limited to 0.8 of the length, 0.056 s at the default, which leaves the last fifth of the
    // clip for the second strike.
    const float release = param(p.release, 0.0f, length * 0.8f, 0.022f);

    std::vector<float> s(sampleCount(length));
    Noise noise(p.seed);
    Oscillator ring, housing;
    BandPass band;
    // One strike of the mechanism at `start` with loudness `level`.
    auto strike = [&](float t, float start, float level, float ringPitch) {
        if (t < start) return 0.0f;
        const float u = t - start;
        return level * (ring.next(ringPitch) * attackDecay(u, 0.0004f, decay * 1.4f) * (0.3f + 0.7f * brightness) +
                        0.45f * housing.next(190.0f) * attackDecay(u, 0.001f, 0.012f));
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = timeOf(i);
        float v = strike(t, 0.0f, 1.0f, pitch);
        if (release > 0.0f) v += strike(t, release, 0.55f, pitch * 1.12f);
        // Press and release share one noise stream and one filter: their envelopes are added
        // first, so the band-pass still advances once per sample.
        float burst = attackDecay(t, 0.0003f, decay * 0.5f);
        // Without the test for a positive release, a press-only click would get a second burst on
        // top of the first at time 0.
        if (release > 0.0f && t >= release) burst += 0.55f * attackDecay(t - release, 0.0003f, decay * 0.5f);
        v += noiseLevel * 1.6f * band.next(noise.next(), pitch * 1.3f, 1.5f) * burst;
        s[i] = v;
    }
    return finish(std::move(name), std::move(s), p.peak, 0.0004f, std::min(0.01f, length * 0.3f));
}

AudioClipPtr synthTick(const TickParams& p, std::string name) {
    const float pitch = param(p.pitch, 200.0f, 12000.0f, 1900.0f);
    const float length = param(p.length, 0.01f, 2.0f, 0.05f);
    const float brightness = param(p.brightness, 0.0f, 1.0f, 0.5f);
    const float noiseLevel = param(p.noise, 0.0f, 1.0f, 0.2f);
    const float decay = param(p.decay, 0.001f, 0.5f, 0.007f);

    std::vector<float> s(sampleCount(length));
    Noise noise(p.seed);
    Oscillator mode1, mode2;
    BandPass band;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = timeOf(i);
        // The first two modes of a small wooden bar.
        float v = mode1.next(pitch) * attackDecay(t, 0.0004f, decay);
        // The second mode sounds at 5244 Hz for the default pitch, with a weight of 0.2 and half
        // the decay time. At brightness 0 it vanishes.
        v += 0.4f * brightness * mode2.next(pitch * 2.76f) * attackDecay(t, 0.0003f, decay * 0.5f);
        // The strike noise fades with a constant of 1.5 ms, independent of `decay`.
        v += noiseLevel * band.next(noise.next(), pitch * 2.0f, 1.0f) * attackDecay(t, 0.0002f, 0.0015f);
        s[i] = v;
    }
    return finish(std::move(name), std::move(s), p.peak, 0.0003f, std::min(0.01f, length * 0.3f));
}

AudioClipPtr synthChime(const ChimeParams& p, std::string name) {
    const float pitch = param(p.pitch, 60.0f, 6000.0f, 880.0f);
    const float length = param(p.length, 0.05f, 10.0f, 1.4f);
    const float brightness = param(p.brightness, 0.0f, 1.0f, 0.5f);
    const float noiseLevel = param(p.noise, 0.0f, 1.0f, 0.05f);
    const float decay = param(p.decay, 0.01f, 10.0f, 0.45f);

    // Near-harmonic partials of a tuned bar: clear, not clangy.
    constexpr std::array<float, 5> ratio{1.0f, 2.005f, 3.01f, 4.17f, 5.43f};
    // Brightness scales just the two highest partials, to 0.08 and 0.05 at the default; at 0 the
    // first three remain.
    const std::array<float, 5> level{1.0f, 0.45f, 0.22f, 0.16f * brightness, 0.1f * brightness};
    std::array<Oscillator, 5> partial{};
    // Higher partials fade sooner, so the note mellows as it rings.
    std::array<float, 5> partialDecay{};
    // With the default decay of 0.45 s the second partial gets about 0.26 s and the fifth about
    // 0.12 s.
    for (std::size_t k = 0; k < ratio.size(); ++k) partialDecay[k] = decay / std::pow(ratio[k], 0.8f);
    Noise noise(p.seed);
    BandPass band;
    std::vector<float> s(sampleCount(length));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = timeOf(i);
        float v = 0.0f;
        for (std::size_t k = 0; k < ratio.size(); ++k) {
            const float f = pitch * ratio[k];
            // Partials near or above half the sample rate would fold back as false tones. At a
            // pitch of 6000 Hz the third, 18060 Hz, stays and the fourth, 25020 Hz, is left out.
            if (f > kSampleRate * 0.45f) continue;
            v += level[k] * partial[k].next(f) * attackDecay(t, 0.003f, partialDecay[k]);
        }
        v += noiseLevel * band.next(noise.next(), pitch * 3.0f, 2.0f) * attackDecay(t, 0.0005f, 0.004f);
        s[i] = v;
    }
    return finish(std::move(name), std::move(s), p.peak, 0.001f, std::min(0.08f, length * 0.3f));
}

AudioClipPtr synthHum(const HumParams& p, std::string name) {
    const float pitch = param(p.pitch, 20.0f, 2000.0f, 110.0f);
    const float length = param(p.length, 0.02f, 20.0f, 1.0f);
    const float brightness = param(p.brightness, 0.0f, 1.0f, 0.35f);
    const float noiseLevel = param(p.noise, 0.0f, 1.0f, 0.1f);
    const float flutter = param(p.flutter, 0.0f, 60.0f, 6.0f);

    constexpr int kHarmonics = 8;
    // The detuned copies run 0.4% sharp, so at 110 Hz the fundamental beats at 0.44 Hz and the
    // eighth harmonic eight times as fast, at 3.52 Hz.
    std::array<Oscillator, kHarmonics> harmonic{}, detuned{};
    Oscillator flutterLfo;
    Noise noise(p.seed);
    LowPass rumble;
    // Brighter hums keep more of their upper harmonics.
    const float rolloff = 2.2f - 1.6f * brightness;
    std::vector<float> s(sampleCount(length));
    for (std::size_t i = 0; i < s.size(); ++i) {
        float v = 0.0f;
        for (int k = 1; k <= kHarmonics; ++k) {
            const float f = pitch * static_cast<float>(k);
            // Frequencies rise with k, so the rest can be skipped too. With pitch capped at 2000
            // Hz the eighth harmonic reaches 16000 Hz, below this limit; the test matters if the
            // cap or kHarmonics grows.
            if (f > kSampleRate * 0.45f) break;
            // The default rolloff of 1.64 puts the second harmonic at about 0.32 of the first; at
            // full brightness, 0.6 gives about 0.66.
            const float a = 1.0f / std::pow(static_cast<float>(k), rolloff);
            // A second, slightly sharp copy beats slowly against the first.
            v += a * (harmonic[static_cast<std::size_t>(k - 1)].next(f) +
                      0.5f * detuned[static_cast<std::size_t>(k - 1)].next(f * 1.004f));
        }
        // Swings the harmonics by 12% either way. A flutter of 0 leaves the oscillator at phase 0,
        // so the factor stays 1. The rumble is added afterwards and does not flutter.
        v *= 1.0f + 0.12f * flutterLfo.next(flutter);
        v += noiseLevel * 3.0f * rumble.next(noise.next(), 700.0f);
        s[i] = v;
    }
    // The default second-long hum fades over 0.06 s and 0.12 s; the shortest, 0.02 s, over 5 ms
    // and 6 ms.
    return finish(std::move(name), std::move(s), p.peak, std::min(0.06f, length * 0.25f),
                  std::min(0.12f, length * 0.3f));
}

}  // namespace tb
