// The slime game's frame on a 1080 x 1920 phone, the app's own grid (its
// rows from the game, its columns from the screen's aspect), lit with
// normals as the game draws it: one finger or ten circling over the sheet,
// or ten held still, each pushing the points under it, then springs, step
// and mesh rewrite; and the sheet left alone with its springs at rest.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/bench_scene.h"
#include "engine/core/scene.h"
#include "games/creative/slime/screen_manager.h"
#include "games/creative/slime/slime_manager.h"
#include "games/creative/slime/template.h"

namespace tb {
namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;

void slimeFrame(benchmark::State& state) {
    const int fingers = static_cast<int>(state.range(0));
    const bool circling = state.range(1) != 0;
    SlimeManager::touchCheck = false;
    SlimeManager::releaseTime = 0.0f;
    Scene scene;
    scene.screen().width = kScreenWidth;
    scene.screen().height = kScreenHeight;
    scene.spawn(slimeTemplate("Slime"), {}, {});
    scene.frame(bench::kFrame);  // builds the grid
    const ScreenManager* sheet = ScreenManager::instance.get();
    if (!sheet || sheet->gridRows() != kSlimeSheetRows ||
        sheet->gridColumns() != kSlimeSheetRows * kScreenWidth / kScreenHeight || !sheet->normalCalculation) {
        state.SkipWithError("the game's sheet is not the app's grid");
        return;
    }

    int frame = 0;
    for (auto _ : state) {
        // Two hands of five fingers over the middle of the screen, each
        // finger circling its spot about 12 pixels a frame, or held on it.
        for (int f = 0; f < fingers; ++f) {
            const float hand = f < 5 ? 300.0f : 780.0f;
            const float spot = static_cast<float>(f % 5) - 2.0f;
            const float a = 0.1f * static_cast<float>(circling ? frame : 0) + static_cast<float>(f) * 0.63f;
            const Vec2 at{hand + 80.0f * spot + 120.0f * std::cos(a),
                          1100.0f - 120.0f * std::abs(spot) + 120.0f * std::sin(a)};
            scene.input().setFinger(f, frame == 0 ? TouchPhase::Began : TouchPhase::Moved, at);
        }
        scene.frame(bench::kFrame);
        benchmark::DoNotOptimize(sheet->mesh()->normals.data());
        ++frame;
    }
    for (int f = 0; f < fingers; ++f) scene.input().setFinger(f, TouchPhase::Ended, {});
    scene.frame(bench::kFrame);
    SlimeManager::touchCheck = false;
    SlimeManager::releaseTime = 0.0f;
}
BENCHMARK(slimeFrame)
    ->Args({1, 1})
    ->Args({10, 1})
    ->Args({10, 0})
    ->Args({0, 0})
    ->ArgNames({"fingers", "circling"})
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tb
