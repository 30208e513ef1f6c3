#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>

#include "platform/durable_file.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/settings_values.h"

namespace tb {
namespace {

namespace fs = std::filesystem;
namespace sv = settings_values;

constexpr const char* kFileName = "settings.json";
constexpr const char* kCorruptName = "settings.corrupt";

// Why `bytes` is not a settings document, or nothing when it parses as an object.
// A leading UTF-8 byte-order mark, as some text editors add, is skipped by the
// parser: the document behind it is intact, and setting it aside would reset
// every setting. The next write stores the file without the mark.
std::optional<std::string> parseProblem(const std::string& bytes, nlohmann::json& document) {
    document = nlohmann::json::parse(bytes, nullptr, false);
    if (document.is_discarded()) return "it is not valid JSON";
    if (!document.is_object()) return "it is not a JSON object";
    return std::nullopt;
}

}  // namespace

FileSettingsStore::FileSettingsStore(fs::path folder)
    : folder_(std::move(folder)), file_(folder_ / kFileName) {
    if (folder_.empty()) {
        // An unresolved data folder must not turn into the working directory.
        writesBlocked_ = true;
        logError("settings: no data folder; settings are kept in memory only this session");
        return;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // Left over by writers killed before their rename; never read.
    sweepStaleTemporaries(folder_);
    load();
}

void FileSettingsStore::load() {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file_, ec))) return;

    std::string problem;
    nlohmann::json document;
    std::optional<std::string> bytes = readFile(file_, problem);
    if (!bytes) {
        // A file that cannot be read (no permission, an I/O error, not a
        // regular file) may be fine tomorrow: it is left alone, and this run
        // keeps its settings in memory rather than replace it.
        writesBlocked_ = true;
        logError("settings: cannot read " + file_.string() + " (" + problem +
                 "); left it as it is, settings are kept in memory only this session");
        return;
    }
    {
        std::optional<std::string> why = parseProblem(*bytes, document);
        if (!why) {
            sv::Loaded loaded = sv::keepSupported(document);
            values_ = std::move(loaded.values);
            if (loaded.unsupported == 0) return;
            // Keep the valid entries, and the original beside them, before
            // any write replaces it.
            std::string error;
            const std::string copyName = freeCorruptName();
            if (!copyName.empty() && writeFileDurably(folder_, copyName, *bytes, error)) {
                logError("settings: " + file_.string() + " has " + std::to_string(loaded.unsupported) +
                         " entries of unsupported types; kept the valid entries, the original is saved as " +
                         copyName);
            } else {
                writesBlocked_ = true;
                logError("settings: " + file_.string() + " has " + std::to_string(loaded.unsupported) +
                         " entries of unsupported types and its copy could not be saved (" + error +
                         "); settings will not be written this session");
            }
            return;
        }
        problem = *why;
    }

    // Set aside under a name of its own, so that an earlier bad file stays.
    const std::string corruptName = freeCorruptName();
    fs::path corrupt = folder_ / corruptName;
    std::string error;
    if (!corruptName.empty() && ::link(file_.c_str(), corrupt.c_str()) == 0 && ::unlink(file_.c_str()) == 0) {
        syncFolder(folder_, error);
        logError("settings: " + file_.string() + " is unreadable (" + problem + "); moved it to " +
                 corrupt.string() + " and started with empty settings");
    } else {
        std::string renameError = errnoText("move aside");
        writesBlocked_ = true;
        logError("settings: " + file_.string() + " is unreadable (" + problem + ") and could not be moved aside (" +
                 renameError + "); started with empty settings that will not be written this session");
    }
}

std::string FileSettingsStore::freeCorruptName() const {
    for (int n = 1; n <= 100; ++n) {
        const std::string name = n == 1 ? std::string(kCorruptName) : std::string(kCorruptName) + "." + std::to_string(n);
        struct stat st {};
        if (::lstat((folder_ / name).c_str(), &st) != 0 && errno == ENOENT) return name;
    }
    return {};
}

void FileSettingsStore::afterWrite(bool changed) {
    dirty_ = dirty_ || changed;
    if (!dirty_) return;
    std::string error;
    bool ok = false;
    if (writesBlocked_) {
        if (folder_.empty()) {  // already reported when the store opened
            lastWriteFailed_ = true;
            return;
        }
        error = "the settings file on disk is kept as it was found";
    } else {
        ok = writeFileDurably(folder_, kFileName, values_.dump(), error);
    }
    if (ok) {
        if (lastWriteFailed_) logInfo("settings: saved " + file_.string() + " again");
        dirty_ = false;
        lastWriteFailed_ = false;
        return;
    }
    // Logged once per run of failures, so a value changed every frame does not flood the log.
    if (!lastWriteFailed_) {
        logError("settings: could not save " + file_.string() + " (" + error +
                 "); the change is kept in memory only");
    }
    lastWriteFailed_ = true;
}

}  // namespace tb
