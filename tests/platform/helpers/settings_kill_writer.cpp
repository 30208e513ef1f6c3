// Opens the settings store in the folder given as the only argument, prints
// "ready" on stdout once the store is open, and writes ever higher counters,
// each with its payload, until it is killed. Stops by itself after 30 seconds
// so a lost child cannot run for ever.
#include <chrono>
#include <cstdio>

#include "platform/settings_store.h"
#include "tests/platform/helpers/kill_writer_payload.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_kill_writer FOLDER\n");
        return 2;
    }
    tb::FileSettingsStore store(argv[1]);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int i = store.getInt("counter") + 1; std::chrono::steady_clock::now() < deadline; ++i) {
        // The payload goes first, so a saved file holds payload i with counter i - 1 or i.
        store.setString("payload", tb::test::killWriterPayload(i));
        store.setInt("counter", i);
        if (store.lastWriteFailed()) return 1;
    }
    return 0;
}
