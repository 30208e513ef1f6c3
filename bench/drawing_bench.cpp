// Finger painting: one stroke segment a frame across a phone-sized canvas
// with its upload, and the longest frame of opening a gallery of 50
// drawings and of a visit's launch.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "common/pixel_canvas/pixel_canvas.h"
#include "engine/assets/assets.h"
#include "engine/core/scene.h"
#include "games/creative/drawing/drawing_canvas.h"
#include "games/creative/drawing/file_handler.h"
#include "games/creative/drawing/template.h"
#include "platform/settings_store.h"
#include "tests/support/game_app.h"
#include "tests/support/temp_folder.h"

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

// The gallery opening on 50 saved 960x1180 drawings, decoded and shrunk a
// thumbnail a frame until all show. The time reported is the longest frame
// of an opening (the press's frame spawns the whole grid).
void BM_DrawingGalleryOpen(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "toybox-drawing-bench";
    std::filesystem::create_directories(folder);
    PixelCanvas picture(960, 1180);
    picture.stroke({100, 100}, {800, 1000}, 30, {40, 90, 230, 255}, PaintMode::Blend);
    std::vector<InputEntry> list;
    for (int i = 0; i < 50; ++i) {
        char name[32];  // names the app gives: D_01012027_000010.png on
        std::snprintf(name, sizeof name, "D_01012027_0000%02d.png", 10 + i);
        list.emplace_back(name, i + 1);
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
    if (canvas->entries.size() != list.size()) state.SkipWithError("the gallery's drawings were not read");
    for (auto _ : state) {
        double worst = 0.0;
        for (std::size_t frame = 0; frame < list.size(); ++frame) {
            const auto begin = Clock::now();
            if (frame == 0) canvas->OpenDrawingpanel();
            scene.frame(1.0f / 60.0f);
            worst = std::max(worst, std::chrono::duration<double>(Clock::now() - begin).count());
        }
        state.SetIterationTime(worst);
        canvas->CloseDrawingpanel();
        scene.frame(1.0f / 60.0f);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DrawingGalleryOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

// Visits of the game in the whole app headless, as a player makes them
// from the menu: the press that launches it and a second of its frames,
// then back. The time reported is a visit's longest frame.
// state.range(0): 1 = first visits (nothing of the game generated yet),
// 0 = later visits.
void BM_DrawingLaunchLongestFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kGame = 29;
    test::TempFolder data;
    test::HubApp app(data.path());
    app.app().settings().setInt("Unlocked" + std::to_string(kGame), 1);
    app.app().settings().setInt("rateus", 1);
    app.runToStartPanel(false);
    app.click("Canvas/StartPanel/PlayButton");
    app.step(60);
    const bool first = state.range(0) != 0;
    if (!first) {  // a visit before the measured ones
        app.launch(kGame, 60);
        app.call("BackFunction");
        app.step(10);
    }
    double longest = 0.0;
    for (auto _ : state) {
        if (first) assets().clearCache();
        double worst = 0.0;
        for (int frame = 0; frame < 60; ++frame) {
            const auto begin = Clock::now();
            if (frame == 0) app.call("LauchGame", {kGame});
            app.step();
            worst = std::max(worst, std::chrono::duration<double>(Clock::now() - begin).count());
        }
        state.SetIterationTime(worst);
        longest = std::max(longest, worst);
        app.call("BackFunction");
        app.step(10);
    }
    state.counters["longestMs"] = longest * 1e3;
}
BENCHMARK(BM_DrawingLaunchLongestFrame)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("first")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tb
