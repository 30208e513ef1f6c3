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

// Writes folder/name through folder/name.tmp, fsync and rename.
bool writeFileDurably(const std::filesystem::path& folder, const std::string& name, const std::string& bytes,
                      std::string& error);
bool writeFileDurably(const std::filesystem::path& file, const std::string& bytes, std::string& error);

// The bytes of a regular file, or nothing with `error` set.
std::optional<std::string> readFile(const std::filesystem::path& path, std::string& error);

}  // namespace tb
