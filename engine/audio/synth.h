#pragma once
// The synthesis kit: every sound of the app is made here in code. Each
// generator is named after what it makes and takes a parameter struct whose
// defaults already sound right; the seed makes the noisy parts repeatable,
// so the same parameters always give the same samples.
//
// Every clip is mono at 44100 Hz, fades in and out smoothly (its first and
// last samples are exactly 0, so starting or stopping it never clicks), has
// no DC offset, and peaks at `peak` (at most 0.9, so it never clips, even
// with pitch changes in the mixer).
#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"

namespace tb {

// A soft pop: a short snap of air, then a hollow body that glides down onto
// `pitch`.
struct PopParams {
    float pitch = 380.0f;       // Hz the body settles on
    float length = 0.16f;       // seconds
    float brightness = 0.5f;    // 0..1: how much snap and overtone
    float noise = 0.35f;        // 0..1: the burst of air at the start
    float decay = 0.035f;       // seconds: how fast the body dies away
    float peak = 0.85f;
    std::uint64_t seed = 1;
};
AudioClipPtr synthPop(const PopParams& params = {}, std::string name = "pop");

// A switch or button: a press and a lighter release a moment later.
struct ClickParams {
    float pitch = 2600.0f;      // Hz of the plastic ring
    float length = 0.07f;
    float brightness = 0.6f;
    float noise = 0.5f;
    float decay = 0.006f;
    float release = 0.022f;     // seconds from press to release (0: press only)
    float peak = 0.7f;
    std::uint64_t seed = 1;
};
AudioClipPtr synthClick(const ClickParams& params = {}, std::string name = "click");

// A wet squelch: a wobbling formant over soft noise, with small bubbles
// rising through it.
struct SquelchParams {
    float pitch = 520.0f;       // Hz: centre of the wet formant
    float length = 0.55f;
    float brightness = 0.4f;
    float noise = 0.7f;         // 0..1: noise against bubbles
    float wobble = 7.0f;        // Hz of the formant's wobble
    float bubbles = 14.0f;      // bubbles per second
    float peak = 0.7f;
    std::uint64_t seed = 1;
};
AudioClipPtr synthSquelch(const SquelchParams& params = {}, std::string name = "squelch");

// A machine's steady hum: a low note rich in harmonics, slowly beating,
// with a mechanical flutter.
struct HumParams {
    float pitch = 110.0f;
    float length = 1.0f;
    float brightness = 0.35f;
    float noise = 0.1f;
    float flutter = 6.0f;       // Hz of the amplitude flutter
    float peak = 0.5f;
    std::uint64_t seed = 1;
};
AudioClipPtr synthHum(const HumParams& params = {}, std::string name = "hum");

// Graphite or a blade dragged over a surface: band noise broken into grains.
struct ScrapeParams {
    float pitch = 3200.0f;      // Hz: centre of the noise band
    float length = 0.32f;
    float brightness = 0.6f;
    float roughness = 70.0f;    // grains per second
    float peak = 0.6f;
    std::uint64_t seed = 1;
};
AudioClipPtr synthScrape(const ScrapeParams& params = {}, std::string name = "scrape");

// Air rushing past: noise whose band sweeps up to `pitch` and back.
struct WhooshParams {
    float pitch = 900.0f;       // Hz at the loudest moment
    float length = 0.45f;
    float brightness = 0.5f;
    float peakAt = 0.45f;       // 0..1 of the length: when it is loudest
    float peak = 0.7f;
    std::uint64_t seed = 1;
};
AudioClipPtr synthWhoosh(const WhooshParams& params = {}, std::string name = "whoosh");

// Something crushed or chopped: a low thud and a shower of crackles.
struct CrunchParams {
    float pitch = 1800.0f;      // Hz: colour of the crackles
    float length = 0.34f;
    float brightness = 0.5f;
    float density = 220.0f;     // crackles per second at the start
    float decay = 0.12f;        // seconds: how fast the crackles thin out
    float thud = 0.5f;          // 0..1: level of the low thud
    float peak = 0.8f;
    std::uint64_t seed = 1;
};
AudioClipPtr synthCrunch(const CrunchParams& params = {}, std::string name = "crunch");

// A small dry tick, like a wooden ratchet or a clock.
struct TickParams {
    float pitch = 1900.0f;
    float length = 0.05f;
    float brightness = 0.5f;
    float noise = 0.2f;
    float decay = 0.007f;
    float peak = 0.6f;
    std::uint64_t seed = 1;
};
AudioClipPtr synthTick(const TickParams& params = {}, std::string name = "tick");

// A soft bell: a struck note whose overtones fade before the fundamental.
struct ChimeParams {
    float pitch = 880.0f;
    float length = 1.4f;
    float brightness = 0.5f;
    float noise = 0.05f;        // the strike
    float decay = 0.45f;        // seconds: time constant of the fundamental
    float peak = 0.6f;
    std::uint64_t seed = 1;
};
AudioClipPtr synthChime(const ChimeParams& params = {}, std::string name = "chime");

}  // namespace tb
