// Cost of one translate of an object at a given depth of the hierarchy:
// world reads and writes walk the parent chain, so this shows how the
// per-behaviour cost of moving grows with nesting.
#include <benchmark/benchmark.h>

#include "bench/bench_scene.h"

namespace tb::bench {
namespace {

void BM_TranslateAtDepth(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    Scene scene;
    SceneObject* node = &scene.createObject("Level");
    for (int level = 1; level < depth; ++level) {
        node = &node->addChild("Level");
        node->transform().setLocalPosition({1.0f, 0.0f, 0.0f});
        node->transform().setLocalEulerAngles({0.0f, 10.0f, 0.0f});
    }
    Transform& moved = node->transform();
    const Vec3 step{0.001f, 0.0f, 0.0f};
    for (auto _ : state) {
        moved.translate(step);
        benchmark::DoNotOptimize(moved.localPosition());
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_TranslateAtDepth)->ArgName("depth")->Arg(1)->Arg(2)->Arg(4)->Arg(8);

}  // namespace tb::bench
