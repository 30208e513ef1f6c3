// A writer process is killed at random moments while it saves settings; after
// every kill the file must hold a whole old or new state.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/settings_store.h"
#include "tests/platform/helpers/kill_writer_payload.h"
#include "tests/platform/platform_test_support.h"

extern char** environ;

namespace tb {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The writer child, its stdout read end, and whether it said "ready".
class WriterProcess {
public:
    explicit WriterProcess(const fs::path& folder) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::string program = TOYBOX_SETTINGS_KILL_WRITER;
        std::string folderArg = folder.string();
        char* argv[] = {program.data(), folderArg.data(), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~WriterProcess() {
        if (pid_ > 0) killAndReap();
        if (out_ >= 0) ::close(out_);
    }
    WriterProcess(const WriterProcess&) = delete;
    WriterProcess& operator=(const WriterProcess&) = delete;

    bool started() const { return pid_ > 0; }

    // Waits until the writer has opened its store.
    bool waitReady(int timeoutMs) {
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) != 1) return false;
        char buffer[16];
        return ::read(out_, buffer, sizeof buffer) > 0;
    }

    // Kills the writer and returns its wait status.
    int killAndReap() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

// The saved counter, or nothing while the file is missing or unreadable.
std::optional<int> savedCounter(const fs::path& file) {
    json saved = json::parse(test::readBytes(file), nullptr, false);
    if (!saved.is_object()) return std::nullopt;
    return saved.value("counter", 0);
}

// Polls until the writer has saved a counter above `counter`.
bool waitForCounterAbove(const fs::path& file, int counter) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        std::optional<int> saved = savedCounter(file);
        if (saved && *saved > counter) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

TEST(SettingsKill, EveryKillLeavesTheOldOrTheNewState) {
    constexpr int kRounds = 250;
    test::TempFolder folder;
    const fs::path file = folder / "settings.json";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 15000);

    int lastCounter = 0;
    int roundsThatAdvanced = 0;
    int roundsThatLeftATemporaryFile = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        WriterProcess writer(folder.path());
        ASSERT_TRUE(writer.started());
        // Every fifth round may land while the store opens. The others first
        // wait until the writer has saved a step, so the kill lands inside its
        // write loop however slow the build, the machine or the disk is.
        if (round % 5 != 0) {
            ASSERT_TRUE(writer.waitReady(20000));
            ASSERT_TRUE(waitForCounterAbove(file, lastCounter));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        int status = writer.killAndReap();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";

        ASSERT_FALSE(fs::exists(folder / "settings.corrupt"));
        roundsThatLeftATemporaryFile += fs::exists(folder / "settings.json.tmp");
        if (!fs::exists(file)) {
            ASSERT_EQ(lastCounter, 0) << "a saved file disappeared";
            continue;
        }
        json saved = json::parse(test::readBytes(file), nullptr, false);
        ASSERT_TRUE(saved.is_object());
        int counter = saved.value("counter", 0);
        std::string payload = saved.value("payload", std::string());
        // The writer stores payload i, then counter i.
        ASSERT_TRUE(payload == test::killWriterPayload(counter) || payload == test::killWriterPayload(counter + 1))
            << "counter " << counter << " with payload " << payload.substr(0, 20);
        ASSERT_GE(counter, lastCounter);
        roundsThatAdvanced += counter > lastCounter;
        lastCounter = counter;
    }
    // Kills that never landed inside a write would prove nothing.
    EXPECT_GE(roundsThatAdvanced, kRounds / 10);
    EXPECT_GT(roundsThatLeftATemporaryFile, 0);
    std::printf("kill test: %d of %d rounds advanced the counter to %d; %d left a temporary file\n",
                roundsThatAdvanced, kRounds, lastCounter, roundsThatLeftATemporaryFile);

    test::LogCapture log;
    FileSettingsStore store(folder.path());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(store.getInt("counter"), lastCounter);
    EXPECT_FALSE(fs::exists(folder / "settings.json.tmp"));
}

}  // namespace
}  // namespace tb
