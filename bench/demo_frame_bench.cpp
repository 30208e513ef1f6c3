// The app's demo scene at 720x1280 on Mesa's software rasteriser: one whole
// frame (simulation, then drawing and read-back), the way a screenshot of
// it is made.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "tests/support/demo_scene.h"
#include "engine/core/scene.h"
#include "engine/render/offscreen_renderer.h"

namespace tb::bench {
namespace {

void BM_DemoSceneFrame(benchmark::State& state) {
    auto scene = std::make_unique<Scene>();
    scene->screen().width = 720;
    scene->screen().height = 1280;
    buildDemoScene(*scene);
    OffscreenRenderer renderer;
    std::string error;
    if (!renderer.ensureContext(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 60; ++i) scene->frame(1.0f / 60.0f);  // let the shapes and blocks land
    for (auto _ : state) {
        scene->frame(1.0f / 60.0f);
        benchmark::DoNotOptimize(renderer.renderToTexture(*scene, error));
    }
    state.counters["drawCalls"] = static_cast<double>(scene->environment().drawCalls);
    scene.reset();  // the scene's GPU objects go while the context lives
}
BENCHMARK(BM_DemoSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tb::bench
