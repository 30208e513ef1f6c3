// The noisy sounds of the kit: squelch, scrape, whoosh, crunch.
#include <vector>

#include "engine/audio/synth.h"
#include "engine/audio/internal/synth_dsp.h"

namespace tb {

using namespace synth;

namespace {

// A short grain of sound: where it starts, how long it lasts, how loud.
struct Grain {
    float start;
    float duration;
    // Drawn between 0.4 and 1 by scatter().
    float level;
};

// Grains scattered at `rate(t)` per second over `length` seconds.
template <class Rate>
std::vector<Grain> scatter(Noise& noise, float length, Rate rate, float minDuration, float maxDuration) {
    std::vector<Grain> grains;
    const float step = 0.001f;  // decide per millisecond
    // Each millisecond starts at most one grain, with probability rate times step: 14 per second
    // gives 0.014 per step, or about 7 grains over 0.495 s. The braces fix the order of the draws,
    // duration before level, which keeps a seed's result repeatable.
    for (float t = 0.0f; t < length; t += step)
        if (noise.chance(rate(t) * step))
            grains.push_back({t, noise.uniform(minDuration, maxDuration), noise.uniform(0.4f, 1.0f)});
    return grains;
}

// The sum of the grains' raised-sine windows at time t.
float grainEnvelope(const std::vector<Grain>& grains, float t) {
    float sum = 0.0f;
    for (const Grain& g : grains) {
        // Half-open, so a grain ends exactly where its window would return to 0. Overlapping
        // grains add up and the sum may exceed 1; finish() settles the final level.
        if (t < g.start || t >= g.start + g.duration) continue;
        const float x = (t - g.start) / g.duration;
        sum += g.level * std::sin(kTwoPi * 0.5f * x);
    }
    return sum;
}

}  // namespace

AudioClipPtr synthSquelch(const SquelchParams& p, std::string name) {
    // The fallbacks for values that are not numbers repeat the defaults in SquelchParams. The
    // lower limit on length also keeps the divisions by it below valid.
    const float pitch = param(p.pitch, 80.0f, 4000.0f, 520.0f);
    const float length = param(p.length, 0.05f, 10.0f, 0.55f);
    const float brightness = param(p.brightness, 0.0f, 1.0f, 0.4f);
    const float noiseLevel = param(p.noise, 0.0f, 1.0f, 0.7f);
    const float wobble = param(p.wobble, 0.0f, 40.0f, 7.0f);
    const float bubbleRate = param(p.bubbles, 0.0f, 200.0f, 14.0f);

    Noise noise(p.seed);
    // Takes its draws from the same generator as the sample loop, so a different bubble rate or
    // length also changes the noise that follows. At the default length the last bubble starts
    // before 0.495 s and lasts at most 0.03 s, so it ends inside the clip.
    const std::vector<Grain> bubbles = scatter(noise, length * 0.9f, [&](float) { return bubbleRate; }, 0.012f, 0.03f);
    // One oscillator per bubble, so overlapping bubbles keep separate phases.
    std::vector<Oscillator> bubbleVoices(bubbles.size());
    Oscillator lfo;
    BandPass formant, second;
    LowPass soften;
    std::vector<float> s(sampleCount(length));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = timeOf(i);
        // The wet mass: soft noise through a formant that wobbles and sinks.
        const float sway = 1.0f + 0.45f * lfo.next(wobble);
        // With the default pitch of 520 Hz the centre sways between 286 and 754 Hz at the start,
        // and around 390 Hz by the end.
        const float centre = pitch * sway * (1.0f - 0.25f * t / length);
        const float base = soften.next(noise.next(), 900.0f + 2500.0f * brightness);
        float v = noiseLevel * 4.0f *
                  (formant.next(base, centre, 2.5f) + 0.5f * second.next(base, centre * 2.3f, 3.0f));
        // Bubbles: little rising blips.
        for (std::size_t b = 0; b < bubbles.size(); ++b) {
            const Grain& g = bubbles[b];
            if (t < g.start || t >= g.start + g.duration) continue;
            const float x = (t - g.start) / g.duration;
            // Rises from 0.5 to 1.7 times the pitch over the bubble's life: 260 to 884 Hz by
            // default.
            const float f = pitch * (0.5f + 1.2f * x);
            v += (1.0f - noiseLevel * 0.5f) * 0.5f * g.level * bubbleVoices[b].next(f) * std::sin(kTwoPi * 0.5f * x);
        }
        s[i] = v;
    }
    // The fades shrink with the clip: 0.04 s and 0.18 s at the default length, but 0.01 s and
    // 0.0175 s for a clip of 0.05 s. The peak goes in unchecked because finish() limits it.
    return finish(std::move(name), std::move(s), p.peak, std::min(0.04f, length * 0.2f), std::min(0.18f, length * 0.35f));
}

AudioClipPtr synthScrape(const ScrapeParams& p, std::string name) {
    const float pitch = param(p.pitch, 200.0f, 12000.0f, 3200.0f);
    const float length = param(p.length, 0.03f, 10.0f, 0.32f);
    const float brightness = param(p.brightness, 0.0f, 1.0f, 0.6f);
    const float roughness = param(p.roughness, 1.0f, 500.0f, 70.0f);

    Noise noise(p.seed);
    // About 22 grains at the defaults, 70 per second over 0.32 s, each lasting 6 to 16 ms.
    const std::vector<Grain> grains = scatter(noise, length, [&](float) { return roughness; }, 0.006f, 0.016f);
    BandPass band, air;
    std::vector<float> s(sampleCount(length));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = timeOf(i);
        const float n = noise.next();
        // A steady bed of friction under the catching grains.
        const float grit = 0.35f + grainEnvelope(grains, t);
        float v = band.next(n, pitch, 1.2f) * grit;
        // For high pitches the second band would lie beyond the usable range; BandPass holds its
        // centre at 0.45 of the sample rate, 19845 Hz.
        v += 0.4f * brightness * air.next(n, pitch * 2.2f, 0.8f) * grit;
        s[i] = v;
    }
    return finish(std::move(name), std::move(s), p.peak, std::min(0.015f, length * 0.2f), std::min(0.07f, length * 0.35f));
}

AudioClipPtr synthWhoosh(const WhooshParams& p, std::string name) {
    const float pitch = param(p.pitch, 100.0f, 8000.0f, 900.0f);
    const float length = param(p.length, 0.05f, 10.0f, 0.45f);
    const float brightness = param(p.brightness, 0.0f, 1.0f, 0.5f);
    // Kept away from 0 and 1 because the swell divides by both peakAt and 1 - peakAt.
    const float peakAt = param(p.peakAt, 0.1f, 0.9f, 0.45f);

    Noise noise(p.seed);
    BandPass band, band2;
    std::vector<float> s(sampleCount(length));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float x = timeOf(i) / length;
        // 0 -> 1 at the loudest moment -> 0 at the end.
        const float swell = x < peakAt ? x / peakAt : 1.0f - (x - peakAt) / (1.0f - peakAt);
        // With the defaults the centre climbs from 315 Hz to 1170 Hz and falls back. Brightness
        // raises only the top of the sweep; at 0 it tops out at `pitch` itself.
        const float centre = pitch * (0.35f + (0.65f + 0.6f * brightness) * swell);
        const float loud = riseCosine(swell);
        // Two passes make the band smooth and airy rather than whistling.
        s[i] = band2.next(band.next(noise.next(), centre, 1.1f), centre, 1.1f) * loud * loud;
    }
    return finish(std::move(name), std::move(s), p.peak, std::min(0.02f, length * 0.2f), std::min(0.05f, length * 0.3f));
}

AudioClipPtr synthCrunch(const CrunchParams& p, std::string name) {
    const float pitch = param(p.pitch, 200.0f, 10000.0f, 1800.0f);
    const float length = param(p.length, 0.03f, 10.0f, 0.34f);
    const float brightness = param(p.brightness, 0.0f, 1.0f, 0.5f);
    const float density = param(p.density, 0.0f, 3000.0f, 220.0f);
    const float decay = param(p.decay, 0.005f, 10.0f, 0.12f);
    const float thudLevel = param(p.thud, 0.0f, 1.0f, 0.5f);

    Noise noise(p.seed);
    // The rate falls by a factor of e every `decay` seconds: 220 per second at the start, about 81
    // at 0.12 s, roughly 24 crackles in all by default.
    const std::vector<Grain> crackles =
        scatter(noise, length * 0.85f, [&](float t) { return density * std::exp(-t / decay); }, 0.001f, 0.004f);
    BandPass band, bright;
    // Falls from 95 Hz to 60 Hz in the first 50 ms and then holds, whatever `pitch` is.
    Oscillator thud;
    std::vector<float> s(sampleCount(length));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = timeOf(i);
        // Drawn and filtered between crackles too; the envelope gates the filter's output, so the
        // filter state runs on without breaks.
        const float n = noise.next();
        const float crackle = grainEnvelope(crackles, t);
        float v = crackle * (band.next(n, pitch, 0.9f) + 0.6f * brightness * bright.next(n, pitch * 2.5f, 1.2f));
        // The low thud of the first give, gliding down.
        v += thudLevel * 1.2f * thud.next(95.0f - 35.0f * std::min(1.0f, t / 0.05f)) * attackDecay(t, 0.002f, 0.04f);
        s[i] = v;
    }
    return finish(std::move(name), std::move(s), p.peak, 0.001f, std::min(0.05f, length * 0.3f));
}

}  // namespace tb
