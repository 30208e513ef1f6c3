// Cost of spawning a 50-object template and destroying it again, including
// the frame in which the destroy takes effect (and in which the copy's
// behaviours start and update once).
#include <benchmark/benchmark.h>

#include "bench/bench_scene.h"

namespace tb::bench {
namespace {

constexpr int kTemplateObjects = 50;

class Spin : public Behaviour {
public:
    float degreesPerSecond = 90.0f;
    void update() override { transform().rotate(Vec3::up(), degreesPerSecond * deltaTime()); }
    static void reflect(Reflection<Spin>& r) { r.field("degreesPerSecond", &Spin::degreesPerSecond); }
};

// A root, 7 branches, 6 leaves on each: 50 objects. With behaviours, each
// object carries one Spin.
Template fiftyObjects(bool withBehaviours) {
    return Template("Fifty", [withBehaviours](SceneObject& root) {
        if (withBehaviours) root.add<Spin>();
        for (int b = 0; b < 7; ++b) {
            SceneObject& branch = root.addChild("Branch");
            branch.transform().setLocalPosition({static_cast<float>(b), 0.0f, 0.0f});
            if (withBehaviours) branch.add<Spin>();
            for (int l = 0; l < 6; ++l) {
                SceneObject& leaf = branch.addChild("Leaf");
                leaf.transform().setLocalPosition({0.0f, static_cast<float>(l), 0.0f});
                if (withBehaviours) leaf.add<Spin>().degreesPerSecond = 30.0f * static_cast<float>(l);
            }
        }
    });
}

void BM_SpawnAndDestroy(benchmark::State& state) {
    const bool withBehaviours = state.range(0) != 0;
    const Template tmpl = fiftyObjects(withBehaviours);
    Scene scene;
    for (auto _ : state) {
        SceneObject& copy = scene.spawn(tmpl, {1.0f, 2.0f, 3.0f});
        scene.destroy(copy);
        scene.frame(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kTemplateObjects);
    state.counters["left"] = static_cast<double>(scene.roots().size());
}

}  // namespace

BENCHMARK(BM_SpawnAndDestroy)->ArgName("behaviours")->Arg(0)->Arg(1);

}  // namespace tb::bench
