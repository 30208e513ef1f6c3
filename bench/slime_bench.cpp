// The slime sheet's frame: ten fingers pushing a 59 x 128 grid (7,552
// points, a 1080 x 2340 phone), then springs, step and mesh rewrite.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/bench_scene.h"
#include "engine/render/mesh_renderer.h"
#include "games/creative/slime/screen_manager.h"
#include "games/creative/slime/slime_manager.h"

namespace tb {
namespace {

void slimeFrame(benchmark::State& state) {
    const bool normals = state.range(0) != 0;
    Scene scene;
    scene.screen().width = 1080;
    scene.screen().height = 2340;
    SceneObject& object = scene.createObject("Sheet");
    object.add<MeshRenderer>();
    ScreenManager& sheet = object.add<ScreenManager>();
    sheet.screenRenderMode = ScreenMode::Plane;
    sheet.screenHeight = 128;
    sheet.normalCalculation = normals;
    scene.frame(bench::kFrame);  // builds the grid
    if (sheet.gridColumns() * sheet.gridRows() != 7552) state.SkipWithError("unexpected grid size");
    SlimeManager::touchCheck = true;

    int frame = 0;
    for (auto _ : state) {
        // Ten fingers circling over the sheet, each moving a little per frame.
        for (int f = 0; f < 10; ++f) {
            const float angle = 0.05f * static_cast<float>(frame) + static_cast<float>(f) * 0.63f;
            const Vec3 centre{-2.0f + 0.45f * static_cast<float>(f), -4.0f + 0.9f * static_cast<float>(f), 0.0f};
            const Vec3 cur = centre + Vec3{std::cos(angle), std::sin(angle), 0.0f} * 0.5f;
            const Vec3 prev = centre + Vec3{std::cos(angle - 0.05f), std::sin(angle - 0.05f), 0.0f} * 0.5f;
            sheet.AddScreenForce(true, cur, prev, -1.0f, 0.5f, Color::white());
        }
        sheet.UpdateScreen();
        sheet.UpdateSlime();
        benchmark::DoNotOptimize(sheet.mesh()->vertices.data());
        ++frame;
    }
    SlimeManager::touchCheck = false;
}
BENCHMARK(slimeFrame)->Arg(0)->Arg(1)->ArgNames({"normals"})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tb
