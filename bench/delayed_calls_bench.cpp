// Cost of a frame while many delayed calls are pending: 10,000 calls spread
// over 1,000 behaviours on 100 objects. "idle" has none come due; "due"
// lets about 100 come due each frame, each rescheduling itself. The same
// scene without any pending call is the baseline to subtract.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_scene.h"

namespace tb::bench {
namespace {

constexpr int kBehaviours = 1000;
constexpr int kCallsPerBehaviour = 10;
constexpr float kFarDelay = 1000.0f;
// With ~100 of the 10,000 calls due per frame, each comes round every 100 frames.
constexpr int kDuePerFrame = 100;
constexpr float kDuePeriod = static_cast<float>(kBehaviours * kCallsPerBehaviour / kDuePerFrame) * kFrame;

long long ticks = 0;

class Ticker : public Behaviour {
public:
    float period = 0.0f;  // 0: one-shot; otherwise rescheduled with this delay
    void tick() {
        ++ticks;
        if (period > 0.0f) invoke("tick", period);
    }
    static void reflect(Reflection<Ticker>& r) { r.method("tick", &Ticker::tick); }
};

std::vector<Ticker*> buildTickers(Scene& scene) {
    std::vector<Ticker*> tickers;
    for (SceneObject* o : buildHierarchy(scene, kBehaviours / 10))
        for (int i = 0; i < 10; ++i) tickers.push_back(&o->add<Ticker>());
    scene.frame(kFrame);
    return tickers;
}

// Idle: every call far in the future. The scene is rebuilt (untimed) long
// before the calls would come due, however many frames the run takes.
std::unique_ptr<Scene> idleScene(bool withCalls) {
    auto scene = std::make_unique<Scene>();
    for (Ticker* t : buildTickers(*scene))
        if (withCalls)
            for (int i = 0; i < kCallsPerBehaviour; ++i) t->invoke("tick", kFarDelay);
    return scene;
}

void runIdle(benchmark::State& state, bool withCalls) {
    std::unique_ptr<Scene> scene = idleScene(withCalls);
    const std::size_t queued = scene->delayedCalls().queued();
    for (auto _ : state) {
        if (scene->clock().timeAsDouble() > kFarDelay * 0.9) {
            state.PauseTiming();
            scene = idleScene(withCalls);
            state.ResumeTiming();
        }
        scene->frame(kFrame);
    }
    state.counters["pending"] = static_cast<double>(queued);
}

void BM_DelayedCallsBaseline(benchmark::State& state) { runIdle(state, false); }
void BM_DelayedCallsIdle(benchmark::State& state) { runIdle(state, true); }

void BM_DelayedCallsDue(benchmark::State& state) {
    Scene scene;
    std::vector<Ticker*> tickers = buildTickers(scene);
    // Call k first comes due in frame k / 100 + 1 from now, then every 100 frames.
    int k = 0;
    for (int round = 0; round < kCallsPerBehaviour; ++round)
        for (Ticker* t : tickers) {
            t->period = kDuePeriod;
            t->invoke("tick", static_cast<float>(k++ / kDuePerFrame + 1) * kFrame);
        }
    ticks = 0;
    for (auto _ : state) scene.frame(kFrame);
    state.SetItemsProcessed(ticks);
    state.counters["callsPerFrame"] = static_cast<double>(ticks) / static_cast<double>(state.iterations());
    state.counters["pending"] = static_cast<double>(scene.delayedCalls().queued());
}

}  // namespace

BENCHMARK(BM_DelayedCallsBaseline);
BENCHMARK(BM_DelayedCallsIdle);
BENCHMARK(BM_DelayedCallsDue);

}  // namespace tb::bench
