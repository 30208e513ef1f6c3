// Cost per frame of 100 routines that wait: with wait(0.5) each resumes once
// every 30 frames, with nextFrame() each resumes every frame.
#include <benchmark/benchmark.h>

#include "bench/bench_scene.h"

namespace tb::bench {
namespace {

constexpr int kRoutines = 100;

template <bool kEveryFrame>
class Pulse : public Behaviour {
public:
    int beats = 0;
    void start() override { startRoutine(beat()); }

private:
    Routine beat() {
        for (;;) {
            if constexpr (kEveryFrame)
                co_await nextFrame();
            else
                co_await wait(0.5f);
            ++beats;
        }
    }
};

template <bool kEveryFrame>
void BM_RoutinesWaiting(benchmark::State& state) {
    Scene scene;
    for (SceneObject* o : buildHierarchy(scene, kRoutines)) o->add<Pulse<kEveryFrame>>();
    scene.frame(kFrame);  // starts every routine
    for (auto _ : state) scene.frame(kFrame);
    state.SetItemsProcessed(state.iterations() * kRoutines);
    state.counters["routines"] = static_cast<double>(scene.routines().count());
}

}  // namespace

BENCHMARK(BM_RoutinesWaiting<false>)->Name("BM_Routines/wait");
BENCHMARK(BM_RoutinesWaiting<true>)->Name("BM_Routines/nextFrame");

}  // namespace tb::bench
