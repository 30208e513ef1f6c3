// Cost of the audio frame (advancing, placing and rendering every sound of
// the scene, here on the null output) and of synthesising the sounds a toy
// makes on first use.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/bench_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/synth.h"

namespace tb::bench {
namespace {

// state.range(0) sources playing a looping clip, and a one-shot started on
// one of them every frame (so the voice limit is reached and one-shots are
// stolen).
void BM_AudioFrame(benchmark::State& state) {
    setenv("TOYBOX_AUDIO", "null", 0);  // measure the engine's side, not a mixer
    const int count = static_cast<int>(state.range(0));
    Scene scene;
    const AudioClipPtr hum = synthHum();
    const AudioClipPtr pop = synthPop();
    std::vector<AudioSource*> sources;
    for (SceneObject* o : buildHierarchy(scene, count)) {
        AudioSource& s = o->add<AudioSource>(hum);
        s.loop = true;
        s.play();
        sources.push_back(&s);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        sources[next++ % sources.size()]->playOneShot(pop);
        scene.frame(kFrame);
    }
    state.counters["voices"] = audio(scene).voiceCount();
}
BENCHMARK(BM_AudioFrame)->Arg(8)->Arg(32)->Arg(100);

template <class Params, AudioClipPtr (*kSynth)(const Params&, std::string)>
void BM_Synth(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kSynth(Params{}, "bench"));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Params{}.length * 44100.0f));
}
BENCHMARK(BM_Synth<PopParams, synthPop>);
BENCHMARK(BM_Synth<SquelchParams, synthSquelch>);
BENCHMARK(BM_Synth<ChimeParams, synthChime>);

}  // namespace
}  // namespace tb::bench
