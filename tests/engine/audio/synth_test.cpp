// The synthesis kit: every generator gives a clip that is safe to play
// (length, bounded peak, silent ends, no DC) and the same clip for the same
// seed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/synth.h"

namespace tb {
namespace {

// Runs the same two checks over nine sound generators, then checks pitch and out-of-range
// parameters on some of them directly. Each parameter struct and synth function is wrapped in one
// common callable, so the parameterized tests can vary length, seed and peak without knowing the
// concrete type. The checks work on the finished samples: their peak, ends, mean and zero
// crossings.
struct Generator {
    std::string name;
    float defaultLength;
    // Builds the clip with the default parameters but this length, seed and peak.
    std::function<AudioClipPtr(float length, std::uint64_t seed, float peak)> make;
};

// Fn is deduced as a plain function pointer, which carries no default arguments, so the lambda
// must pass the clip name itself; the length test expects that same name. Fields other than
// length, seed and peak keep their defaults.
template <class Params, class Fn>
Generator generator(std::string name, Fn fn) {
    return {name, Params{}.length, [fn](float length, std::uint64_t seed, float peak) {
                Params p;
                p.length = length;
                p.seed = seed;
                p.peak = peak;
                return fn(p, "test");
            }};
}

std::vector<Generator> kit() {
    return {generator<PopParams>("pop", synthPop),          generator<ClickParams>("click", synthClick),
            generator<SquelchParams>("squelch", synthSquelch), generator<HumParams>("hum", synthHum),
            generator<ScrapeParams>("scrape", synthScrape),    generator<WhooshParams>("whoosh", synthWhoosh),
            generator<CrunchParams>("crunch", synthCrunch),    generator<TickParams>("tick", synthTick),
            generator<ChimeParams>("chime", synthChime)};
}

// An empty vector gives 0. A NaN sample is skipped, because std::max keeps p when the comparison
// is false, so callers need their own finiteness check.
float peakOf(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

// Zero crossings per second over [from, to) seconds.
float crossingRate(const AudioClip& clip, float from, float to) {
    const auto& s = clip.samples();
    const std::size_t a = static_cast<std::size_t>(from * 44100.0f), b = static_cast<std::size_t>(to * 44100.0f);
    int crossings = 0;
    // Zero counts as positive, so touching zero from above is no crossing. Starting at a + 1 keeps
    // s[i - 1] valid when from is 0.
    for (std::size_t i = a + 1; i < b && i < s.size(); ++i) crossings += (s[i - 1] < 0.0f) != (s[i] < 0.0f) ? 1 : 0;
    // Divides by the requested window even when the clip ends inside it, so a window past the end
    // reads too low. A 440 Hz sine over 0.4 s crosses 352 times, giving 880.
    return static_cast<float>(crossings) / (to - from);
}

class SynthTest : public ::testing::TestWithParam<Generator> {};

TEST_P(SynthTest, ClipIsSafeToPlayAtAnyLength) {
    const Generator& g = GetParam();
    for (float length : {g.defaultLength, 0.08f, 2.0f}) {
        SCOPED_TRACE(g.name + " length " + std::to_string(length));
        const AudioClipPtr clip = g.make(length, 1, 0.85f);
        const std::vector<float>& s = clip->samples();
        EXPECT_EQ(clip->sampleRate(), 44100);
        // Half a sample of slack: the length may be rounded to the nearest whole sample, no
        // further.
        EXPECT_NEAR(clip->length(), length, 0.5f / 44100.0f);
        EXPECT_EQ(clip->name(), "test");

        const float peak = peakOf(s);
        EXPECT_LE(peak, 0.85f + 1e-6f);
        EXPECT_GT(peak, 0.8f) << "scaled to the requested peak";
        // Smooth ends: starting or cutting the clip never clicks.
        EXPECT_EQ(s.front(), 0.0f);
        EXPECT_EQ(s.back(), 0.0f);
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_LT(std::fabs(s[i]), 0.1f * peak) << "sample " << i;
            EXPECT_LT(std::fabs(s[s.size() - 1 - i]), 0.1f * peak) << "sample " << s.size() - 1 - i;
        }
        double sum = 0.0;
        for (float v : s) {
            ASSERT_TRUE(std::isfinite(v));
            sum += v;
        }
        EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 0.01) << "no DC offset";
    }
}

TEST_P(SynthTest, SeedRepeatsTheClipAndPeakIsCapped) {
    const Generator& g = GetParam();
    const AudioClipPtr a = g.make(g.defaultLength, 7, 0.7f);
    EXPECT_EQ(a->samples(), g.make(g.defaultLength, 7, 0.7f)->samples());
    // Holds for the tonal generators too, so each one must draw on its seed.
    EXPECT_NE(a->samples(), g.make(g.defaultLength, 8, 0.7f)->samples());
    // Asking for more than 0.9 gets 0.9: the mixer never clips.
    EXPECT_LE(peakOf(g.make(g.defaultLength, 7, 5.0f)->samples()), 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Kit, SynthTest, ::testing::ValuesIn(kit()),
                         [](const ::testing::TestParamInfo<Generator>& info) { return info.param.name; });

TEST(SynthPitchTest, PitchSetsTheNoteOfTonalSounds) {
    // The ringing tail of each sound crosses zero twice per period.
    PopParams pop;
    pop.noise = 0.0f;
    pop.pitch = 300.0f;
    // With the noise off, 300 Hz should cross 600 times a second, about 42 crossings in this 0.07
    // s window.
    const float popLow = crossingRate(*synthPop(pop), 0.05f, 0.12f);
    pop.pitch = 600.0f;
    EXPECT_NEAR(crossingRate(*synthPop(pop), 0.05f, 0.12f) / popLow, 2.0f, 0.25f);
    EXPECT_NEAR(popLow, 600.0f, 120.0f);

    ChimeParams chime;
    chime.pitch = 440.0f;
    chime.brightness = 0.0f;
    EXPECT_NEAR(crossingRate(*synthChime(chime), 0.8f, 1.2f), 880.0f, 60.0f);

    TickParams tick;
    tick.pitch = 1000.0f;
    tick.brightness = 0.0f;
    tick.noise = 0.0f;
    EXPECT_NEAR(crossingRate(*synthTick(tick), 0.005f, 0.03f), 2000.0f, 250.0f);
}

TEST(SynthParamsTest, ParametersOutsideTheirRangeStillGiveASafeClip) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Initialised by position: adding or reordering a field in these structs can silently change
    // which parameter gets which bad value.
    PopParams pop{nan, -1.0f, 9.0f, nan, 0.0f, nan, 3};
    ChimeParams chime{inf, inf, -inf, 2.0f, nan, 0.5f, 3};
    WhooshParams whoosh{0.0f, 0.0f, nan, 5.0f, -1.0f, 3};
    for (const AudioClipPtr& clip : {synthPop(pop), synthChime(chime), synthWhoosh(whoosh)}) {
        SCOPED_TRACE(clip->name());
        // The sample loop below would pass on an empty clip, so a minimum size is required first.
        ASSERT_GT(clip->sampleCount(), 100u);
        EXPECT_LE(clip->length(), 10.0f);
        for (float v : clip->samples()) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 0.9f);
    }
}

}  // namespace
}  // namespace tb
