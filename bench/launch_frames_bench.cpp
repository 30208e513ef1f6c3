// The longest single frame of the app's start-up and of every game's
// launch: the whole hub headless (as the scenario tests run it), the splash
// to the start panel and a few seconds of menu paced as a device shows them
// (60 frames a second of wall time, so work the app does beside its frames
// has the time it has on a device), then every game of the catalogue
// launched, played for a second, left by back and launched again.
// A launch's first frame counts the press that spawns the game.
//
// Each frame is timed twice: the main thread's own CPU time, which the
// budget of half a 60 Hz frame judges (steady on a shared machine), and
// the wall clock, which also holds the time the thread was kept waiting.
// One row per game (first visit, later visit, leaving); the benchmark
// reports an error when any splash, menu or launch frame is over budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "engine/assets/assets.h"
#include "hub/quelora_manager.h"
#include "tests/support/game_app.h"
#include "tests/support/temp_folder.h"

namespace tb::bench {
namespace {

constexpr double kBudgetMs = 8.0;
constexpr int kFramesPerVisit = 60;
constexpr int kLeavingFrames = 5;
constexpr int kMenuFrames = 180;

double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The longest frame of a stretch, on both clocks.
struct Longest {
    double cpu = 0.0;
    double wall = 0.0;

    void time(const std::function<void()>& frame) {
        const auto wallBegin = std::chrono::steady_clock::now();
        const double cpuBegin = threadMilliseconds();
        frame();
        cpu = std::max(cpu, threadMilliseconds() - cpuBegin);
        wall = std::max(wall, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallBegin).count());
    }
    void add(const Longest& other) {
        cpu = std::max(cpu, other.cpu);
        wall = std::max(wall, other.wall);
    }
    bool over() const { return cpu > kBudgetMs; }
};

// The resident memory of this process, in megabytes (0 where it cannot be read).
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0.0;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// `frames` frames at 60 a second of wall time.
Longest pacedFrames(test::HubApp& app, int frames, const std::function<bool()>& until = [] { return false; }) {
    Longest longest;
    for (int i = 0; i < frames && !until(); ++i) {
        const auto begin = std::chrono::steady_clock::now();
        longest.time([&] { app.step(); });
        std::this_thread::sleep_until(begin + std::chrono::microseconds(16667));
    }
    return longest;
}

// A press (launching or leaving) with its frame, then `frames` - 1 more frames.
Longest pressAndFrames(test::HubApp& app, const std::function<void()>& press, int frames) {
    Longest longest;
    longest.time([&] {
        press();
        app.step();
    });
    for (int i = 1; i < frames; ++i) longest.time([&] { app.step(); });
    return longest;
}

const char* mark(const Longest& l) { return l.over() ? "  over budget" : ""; }

void BM_LongestLaunchFrame(benchmark::State& state) {
    for (auto _ : state) {
        test::TempFolder data;
        test::HubApp app(data.path());
        for (int game = 1; game <= QueloraManager::kGameCount; ++game)
            app.app().settings().setInt("Unlocked" + std::to_string(game), 1);
        app.app().settings().setInt("rateus", 1);

        // The splash: every frame until the start panel shows, then the menu.
        Longest splash = pacedFrames(app, 1);
        if (!app.hasConsentFlow()) app.loader("callwithdelay");
        splash.add(pacedFrames(app, 60 * 20, [&] { return app.active("Canvas/StartPanel"); }));
        app.click("Canvas/StartPanel/PlayButton");
        const Longest menu = pacedFrames(app, kMenuFrames);
        const std::size_t left = assets().warmingLeft();

        std::printf("longest frame in ms, main thread CPU time (wall clock); budget %.0f ms\n", kBudgetMs);
        std::printf("assets still to make ahead of use when the first game opens: %zu\n", left);
        std::printf("splash %6.2f (%6.2f)%s\n", splash.cpu, splash.wall, mark(splash));
        std::printf("menu   %6.2f (%6.2f)%s\n", menu.cpu, menu.wall, mark(menu));
        std::printf("%4s %-24s %17s %17s %17s\n", "game", "copy", "first", "later", "back");
        Longest launches;
        int overBudget = splash.over() + menu.over();
        for (int game = 1; game <= QueloraManager::kGameCount; ++game) {
            const auto launch = [&] { app.call("LauchGame", {game}); };
            const auto back = [&] { app.call("BackFunction"); };
            const Longest first = pressAndFrames(app, launch, kFramesPerVisit);
            const std::string copy = app.currentGame();
            Longest leaving = pressAndFrames(app, back, kLeavingFrames);
            const Longest later = pressAndFrames(app, launch, kFramesPerVisit);
            leaving.add(pressAndFrames(app, back, kLeavingFrames));
            Longest both = first;
            both.add(later);
            std::printf("%4d %-24.24s %7.2f (%7.2f) %7.2f (%7.2f) %7.2f (%7.2f)%s\n", game, copy.c_str(), first.cpu,
                        first.wall, later.cpu, later.wall, leaving.cpu, leaving.wall, mark(both));
            launches.add(both);
            overBudget += first.over() + later.over();
        }
        std::printf("resident memory after every game: %.0f MB\n", residentMegabytes());
        std::fflush(stdout);
        state.counters["launch_cpu_ms"] = launches.cpu;
        state.counters["launch_wall_ms"] = launches.wall;
        state.counters["over_budget"] = overBudget;
        if (overBudget > 0) state.SkipWithError("frames over budget: see the table");
    }
}
BENCHMARK(BM_LongestLaunchFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tb::bench
