/*
 * Picks one source for the folder in a fixed order and passes it through ensureFolder(), which
 * creates and normalises it. Once a source is picked, a failure there gives an empty path; the
 * next source is not tried.
 */
#include "platform/data_folder.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

#include "platform/log.h"

namespace tb {
namespace {

namespace fs = std::filesystem;

// The folder, created if missing, or an empty path after logging why not.
fs::path ensureFolder(const fs::path& folder, const std::string& origin) {
    // With an error_code these filesystem calls report failures through it instead of throwing.
    std::error_code ec;
    fs::path absolute = fs::absolute(folder, ec);
    if (ec) {
        logError("data folder: cannot resolve " + origin + " " + folder.string() + ": " + ec.message());
        return {};
    }
    fs::create_directories(absolute, ec);
    if (ec || !fs::is_directory(absolute, ec)) {
        logError("data folder: cannot create " + origin + " " + absolute.string() +
                 (ec ? ": " + ec.message() : ": not a folder"));
        return {};
    }
    // Works on the text alone: "/a/b/../c" becomes "/a/c" without following symbolic links.
    fs::path normal = absolute.lexically_normal();
    // "/a/b/" names the same folder as "/a/b"; callers get the form without the slash.
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    return normal;
}

// Stops at one character, so "/" stays the root while "/data//" becomes "/data".
std::string withoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

fs::path resolveDataFolder(const std::optional<std::string>& dataDirFlag) {
    if (dataDirFlag) {
        if (dataDirFlag->empty()) {
            logError("data folder: --data-dir is empty");
            return {};
        }
        return ensureFolder(*dataDirFlag, "--data-dir folder");
    }
    if (char* pref = SDL_GetPrefPath("Toybox", "Toybox")) {
        std::string path = withoutTrailingSeparator(pref);
        // SDL allocated the string, so SDL must free it; path already holds a copy.
        SDL_free(pref);
        return ensureFolder(path, "preference folder");
    }
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, since joining to it would give a path relative to the working
    // directory.
    if (!home || !*home) {
        logError(std::string("data folder: no preference folder (") + SDL_GetError() + ") and HOME is not set");
        return {};
    }
    return ensureFolder(fs::path(home) / ".local" / "share" / "toybox", "fallback folder");
}

}  // namespace tb
