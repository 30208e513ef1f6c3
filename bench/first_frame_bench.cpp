// The time from starting the app in a window to its first presented frame,
// as a user sees it: the toybox binary is started afresh each time (with a
// fresh data folder) and reports, with TOYBOX_FIRST_FRAME_TIME set, the
// steady clock's reading when its first frame was presented; the time
// counted runs from just before the process is started. The window is the
// display's (SDL_VIDEODRIVER as set, e.g. x11 under Xvfb) or, without a
// display, SDL's offscreen one. Report the median.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace tb::bench {
namespace {

std::vector<std::string> childEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.emplace_back("TOYBOX_FIRST_FRAME_TIME=1");
    if (!std::getenv("ALSOFT_DRIVERS")) env.emplace_back("ALSOFT_DRIVERS=null");
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        env.emplace_back("SDL_VIDEODRIVER=offscreen");
    return env;
}

// Starts the app for two frames; the steady clock (ns) at its first frame.
std::optional<long long> firstFrameClock(const std::filesystem::path& dataFolder) {
    int err[2];
    if (pipe(err) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    const std::string data = dataFolder.string();
    std::vector<std::string> args{TOYBOX_APP_BINARY, "--frames", "2", "--data-dir", data};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = childEnvironment();
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(err[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; spawned == 0 && (n = read(err[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
    close(err[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string marker = "steady clock ";
    const std::size_t at = output.find(marker);
    if (at == std::string::npos) return std::nullopt;
    return std::atoll(output.c_str() + at + marker.size());
}

void BM_FirstFrameInAWindow(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("toybox-first-frame-" + std::to_string(getpid()));
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        const long long start =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
        const std::optional<long long> shown = firstFrameClock(data);
        if (!shown) {
            state.SkipWithError("the app showed no frame (no display and no offscreen video driver?)");
            break;
        }
        state.SetIterationTime(static_cast<double>(*shown - start) * 1e-9);
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_FirstFrameInAWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tb::bench
