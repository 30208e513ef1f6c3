#pragma once
// The drawings' files in the app's data folder: whole-file text reads and
// writes, and the list of saved drawings kept in one list file there.
//
// Only bare file names are joined to the folder (no "/", no "..", no
// leading dot, no control character), so nothing a list file or a setting
// holds can reach outside it. The list file is replaced through a temporary
// file, fsync and rename: a crash or a full disk leaves the old list.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/creative/drawing/input_entry.h"

namespace tb {

class FileHandler {
public:
    // A name that stays inside the folder it is joined to.
    static bool isBareFileName(std::string_view name);
    // folder / name; empty when the name is not a bare file name.
    static std::filesystem::path GetPath(const std::filesystem::path& folder, std::string_view fileName);

    // Replaces the file durably with the text (UTF-8, no byte-order mark).
    static bool WriteFile(const std::filesystem::path& path, const std::string& content, std::string& error);
    // The whole file, a leading UTF-8 byte-order mark dropped; empty when there is no file.
    static std::string ReadFile(const std::filesystem::path& path);

    // The list in the file: empty when the file is missing, empty or "{}".
    // A file that is not a list, or holds records of the wrong shape or with
    // names that are not the app's drawing names, gives its valid records; the
    // original is first copied to <name>.corrupt, then the list is rewritten
    // with the valid records.
    static std::vector<InputEntry> ReadListFromJSON(const std::filesystem::path& folder, const std::string& fileName);
    // Removes the drawing pictures in the folder that the list does not name
    // (left by a save killed before its list was written); returns how many.
    static int SweepOrphans(const std::filesystem::path& folder, std::span<const InputEntry> list);
    static bool SaveToJSON(std::span<const InputEntry> list, const std::filesystem::path& folder,
                           const std::string& fileName, std::string& error);
};

}  // namespace tb
