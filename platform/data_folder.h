#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tb {

// The folder for the settings store and the user's files:
// - the --data-dir flag's folder when given (made absolute and normalised,
//   without a trailing slash; created with its parents if missing);
// - else the desktop's per-user preference folder for org "Toybox", app
//   "Toybox" (created by SDL, which needs no SDL_Init for this);
// - else $HOME/.local/share/toybox.
// Returns an empty path, after logging one error line, when the folder cannot
// be created or is not a folder (also for an empty flag or no HOME).
std::filesystem::path resolveDataFolder(const std::optional<std::string>& dataDirFlag);

}  // namespace tb
