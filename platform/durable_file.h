#pragma once
// Files that survive a crash or a full disk: the new content goes to a
// temporary file beside the target, is synced, then renamed over it, so the
// target holds either its old or its new content whatever happens.
#include <filesystem>
#include <optional>
#include <string>

namespace tb {

// `what`: strerror(errno), e.g. "fsync: No space left on device".
std::string errnoText(const char* what);

// Syncs the folder so that a rename inside it survives a power cut.
bool syncFolder(const std::filesystem::path& folder, std::string& error);

// Writes folder/name through folder/name.tmp (created new, links never
// followed), fsync and rename; a target that is not a regular file is
// refused, and a write past a file-size limit fails like any other.
bool writeFileDurably(const std::filesystem::path& folder, const std::string& name, const std::string& bytes,
                      std::string& error);
bool writeFileDurably(const std::filesystem::path& file, const std::string& bytes, std::string& error);

// Removes the temporary files (*.tmp, or links by that name) that writers
// killed before their rename left in `folder`; returns how many.
int sweepStaleTemporaries(const std::filesystem::path& folder);

// The bytes of a regular file, or nothing with `error` set; never blocks on
// a FIFO and never follows a link.
std::optional<std::string> readFile(const std::filesystem::path& path, std::string& error);

}  // namespace tb
