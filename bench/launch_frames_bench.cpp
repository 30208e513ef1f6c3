// The longest single frame of the app's start-up and of every game's
// launch: the whole hub headless (as the scenario tests run it), the splash
// to the start panel and a few seconds of menu paced as a device shows them
// (60 frames a second of wall time, so work the app does beside its frames
// has the time it has on a device), then every game of the catalogue
// launched, played for a second, left by back and launched again.
// A launch's first frame counts the press that spawns the game. Prints one
// row per game (first visit, later visit, leaving) and marks every frame
// over the budget of half a 60 Hz frame; the benchmark reports an error
// when any splash, menu or launch frame is over it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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
constexpr int kMenuFrames = 180;

double millisecondsOf(const std::function<void()>& work) {
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

// The resident memory of this process, in megabytes (0 where it cannot be read).
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0.0;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// The longest frame of a launch: the press and its frame, then each frame
// of a second of play.
// Runs one frame and returns how long it took; with `paced`, then waits for
// the end of its 1/60 s.
double timedFrame(test::HubApp& app, bool paced) {
    const auto begin = std::chrono::steady_clock::now();
    const double ms = millisecondsOf([&] { app.step(); });
    if (paced) std::this_thread::sleep_until(begin + std::chrono::microseconds(16667));
    return ms;
}

double longestLaunchFrame(test::HubApp& app, int game) {
    double longest = millisecondsOf([&] {
        app.call("LauchGame", {game});
        app.step();
    });
    for (int i = 1; i < kFramesPerVisit; ++i) longest = std::max(longest, millisecondsOf([&] { app.step(); }));
    return longest;
}

double longestLeavingFrame(test::HubApp& app) {
    double longest = millisecondsOf([&] {
        app.call("BackFunction");
        app.step();
    });
    for (int i = 1; i < 5; ++i) longest = std::max(longest, millisecondsOf([&] { app.step(); }));
    return longest;
}

const char* mark(double ms) { return ms > kBudgetMs ? "  over budget" : ""; }

void BM_LongestLaunchFrame(benchmark::State& state) {
    for (auto _ : state) {
        test::TempFolder data;
        test::HubApp app(data.path());
        for (int game = 1; game <= QueloraManager::kGameCount; ++game)
            app.app().settings().setInt("Unlocked" + std::to_string(game), 1);
        app.app().settings().setInt("rateus", 1);

        // The splash: every frame until the start panel shows.
        double splash = timedFrame(app, true);
        if (!app.hasConsentFlow()) app.loader("callwithdelay");
        int splashFrames = 1;
        while (!app.active("Canvas/StartPanel") && splashFrames < 60 * 20) {
            splash = std::max(splash, timedFrame(app, true));
            ++splashFrames;
        }
        app.click("Canvas/StartPanel/PlayButton");
        double menu = 0.0;
        for (int i = 0; i < kMenuFrames; ++i) menu = std::max(menu, timedFrame(app, true));

        const std::size_t left = assets().warmingLeft();
        std::printf("longest frame (ms), budget %.0f ms\n", kBudgetMs);
        std::printf("assets still to make ahead of use when the first game opens: %zu\n", left);
        std::printf("splash (%d frames) %8.2f%s\n", splashFrames, splash, mark(splash));
        std::printf("menu (%d frames)   %8.2f%s\n", kMenuFrames, menu, mark(menu));
        std::printf("%4s %-28s %8s %8s %8s\n", "game", "copy", "first", "later", "back");
        double worstLaunch = std::max(splash, menu);
        int overBudget = (splash > kBudgetMs) + (menu > kBudgetMs);
        for (int game = 1; game <= QueloraManager::kGameCount; ++game) {
            const double first = longestLaunchFrame(app, game);
            const std::string copy = app.currentGame();
            const double firstBack = longestLeavingFrame(app);
            const double later = longestLaunchFrame(app, game);
            const double back = std::max(firstBack, longestLeavingFrame(app));
            std::printf("%4d %-28.28s %8.2f %8.2f %8.2f%s\n", game, copy.c_str(), first, later, back,
                        mark(std::max(first, later)));
            worstLaunch = std::max({worstLaunch, first, later});
            overBudget += (first > kBudgetMs) + (later > kBudgetMs);
        }
        std::printf("resident memory after every game: %.0f MB\n", residentMegabytes());
        std::fflush(stdout);
        state.counters["worst_ms"] = worstLaunch;
        state.counters["over_budget"] = overBudget;
        if (overBudget > 0) state.SkipWithError("frames over budget: see the table");
    }
}
BENCHMARK(BM_LongestLaunchFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tb::bench
