// Finger painting: one stroke segment a frame across a phone-sized canvas
// with its upload, and opening a gallery of 50 drawings.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/pixel_canvas/pixel_canvas.h"
#include "engine/core/scene.h"
#include "games/creative/drawing/drawing_canvas.h"
#include "games/creative/drawing/file_handler.h"
#include "games/creative/drawing/template.h"
#include "platform/settings_store.h"

namespace tb {
namespace {

// A finger crossing the 1024x1536 canvas diagonally in 60 frames: each
// iteration paints one frame's segment and uploads it.
void BM_DrawingStrokePerFrame(benchmark::State& state) {
    const int radius = static_cast<int>(state.range(0));
    PixelCanvas canvas(1024, 1536);
    const DiscMask mask(radius);
    int frame = 0;
    for (auto _ : state) {
        const float t0 = static_cast<float>(frame % 60) / 60.0f, t1 = static_cast<float>(frame % 60 + 1) / 60.0f;
        canvas.stroke({1024.0f * t0, 1536.0f * t0}, {1024.0f * t1, 1536.0f * t1}, mask, {230, 40, 50, 255},
                      PaintMode::Blend);
        canvas.upload();
        canvas.texture()->markUploaded();
        ++frame;
    }
}
BENCHMARK(BM_DrawingStrokePerFrame)->Arg(4)->Arg(20)->Arg(50);

// The gallery opening on 50 saved 960x1180 drawings: decode, shrink, spawn.
void BM_DrawingGalleryOpen(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "toybox-drawing-bench";
    std::filesystem::create_directories(folder);
    PixelCanvas picture(960, 1180);
    picture.stroke({100, 100}, {800, 1000}, 30, {40, 90, 230, 255}, PaintMode::Blend);
    std::vector<InputEntry> list;
    for (int i = 0; i < 50; ++i) {
        list.emplace_back("D_bench_" + std::to_string(i) + ".png", i + 1);
        picture.savePng(folder / list.back().DrawingName);
    }
    std::string error;
    FileHandler::SaveToJSON(list, folder, "drawings.json", error);

    MemorySettingsStore settings;
    Scene scene;
    scene.services().settings = &settings;
    scene.spawn(fingerPaintingTemplate("Game 29 Finger Painting"));
    DrawingCanvas* canvas = scene.findFirst<DrawingCanvas>(true);
    canvas->dataFolder = folder.string();
    scene.frame(1.0f / 60.0f);
    scene.frame(1.0f / 60.0f);
    for (auto _ : state) {
        canvas->OpenDrawingpanel();
        scene.frame(1.0f / 60.0f);
        canvas->CloseDrawingpanel();
        scene.frame(1.0f / 60.0f);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DrawingGalleryOpen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tb
