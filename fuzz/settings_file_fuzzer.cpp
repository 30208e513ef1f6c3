// The settings file reader: the input is settings.json in a fresh data
// folder. Opening the store must never crash, and whatever it kept must
// survive a write and a reopen.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"
#include "platform/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tb::setLogQuiet(true);
    namespace fs = std::filesystem;
    static const fs::path folder = fs::temp_directory_path() / ("toybox-fuzz-settings-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "settings.json", std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    nlohmann::json kept;
    {
        tb::FileSettingsStore store(folder);
        store.setInt("Sound", 1);
        kept = store.snapshot();
    }
    tb::FileSettingsStore reopened(folder);
    if (reopened.snapshot() != kept) std::abort();
    return 0;
}
