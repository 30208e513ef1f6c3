// Cost of one frame of a scene whose behaviours all have an update hook,
// with three kinds of work per update: none (the engine's dispatch alone),
// a move of the local position, and a translate (which reads and writes the
// world position through the parent chain).
#include <benchmark/benchmark.h>

#include "bench/bench_scene.h"

namespace tb::bench {
namespace {

enum class Work { None, LocalMove, Translate };

template <Work kWork>
class Mover : public Behaviour {
public:
    Vec3 velocity{0.5f, 0.25f, 0.0f};

    void update() override {
        if constexpr (kWork == Work::LocalMove) {
            transform().setLocalPosition(transform().localPosition() + velocity * deltaTime());
        } else if constexpr (kWork == Work::Translate) {
            transform().translate(velocity * deltaTime());
        }
    }
};

// state.range(0) behaviours, ten per object.
template <Work kWork>
void BM_FrameWithUpdatingBehaviours(benchmark::State& state) {
    const int behaviours = static_cast<int>(state.range(0));
    Scene scene;
    for (SceneObject* o : buildHierarchy(scene, behaviours / 10))
        for (int i = 0; i < 10; ++i) o->add<Mover<kWork>>();
    scene.frame(kFrame);  // runs every start()
    for (auto _ : state) scene.frame(kFrame);
    state.SetItemsProcessed(state.iterations() * behaviours);
    state.counters["behaviours"] = static_cast<double>(scene.behaviourCount());
}

void BM_FrameEmptyScene(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.frame(kFrame);
}

}  // namespace

BENCHMARK(BM_FrameEmptyScene);
BENCHMARK(BM_FrameWithUpdatingBehaviours<Work::None>)->Name("BM_FrameUpdate/emptyHook")->Arg(1000)->Arg(10000);
BENCHMARK(BM_FrameWithUpdatingBehaviours<Work::LocalMove>)->Name("BM_FrameUpdate/localMove")->Arg(1000)->Arg(10000);
BENCHMARK(BM_FrameWithUpdatingBehaviours<Work::Translate>)->Name("BM_FrameUpdate/translate")->Arg(1000)->Arg(10000);

}  // namespace tb::bench
