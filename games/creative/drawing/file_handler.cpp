/*
 * Reads and writes text files in one folder and keeps the list of drawings there as JSON. Loading
 * goes from the joined path through the raw text to parsed records, then drops those whose names
 * do not fit the drawing pattern. Saving runs the other way and reports failure through the error
 * text, while the loading side logs it and returns what it has. The sweep deletes by comparison
 * with the list it is given, so that list must be complete.
 */
#include "games/creative/drawing/file_handler.h"

#include <algorithm>
#include <system_error>

#include "games/creative/drawing/drawing_name.h"
#include "games/creative/drawing/json_helper.h"
#include "platform/durable_file.h"
#include "platform/log.h"

namespace tb {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kMaxNameBytes = 255;

}  // namespace

bool FileHandler::isBareFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes || name.front() == '.') return false;
    for (char ch : name) {
        // Where char is signed, bytes of multi-byte UTF-8 characters are negative and would fail
        // the control test below; the cast lets them pass.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f || ch == '/') return false;
    }
    return true;
}

std::filesystem::path FileHandler::GetPath(const std::filesystem::path& folder, std::string_view fileName) {
    if (folder.empty() || !isBareFileName(fileName)) return {};
    return folder / std::string(fileName);
}

bool FileHandler::WriteFile(const std::filesystem::path& path, const std::string& content, std::string& error) {
    return writeFileDurably(path, content, error);
}

std::string FileHandler::ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return {};
    std::string error;
    std::optional<std::string> text = readFile(path, error);
    if (!text) {
        logError("drawings: cannot read " + path.filename().string() + ": " + error);
        return {};
    }
    if (std::string_view(*text).starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return *text;
}

std::vector<InputEntry> FileHandler::ReadListFromJSON(const std::filesystem::path& folder,
                                                      const std::string& fileName) {
    const std::filesystem::path path = GetPath(folder, fileName);
    const std::string text = ReadFile(path);
    // A list that does not exist yet is not damage, so nothing is copied or rewritten. ReadFile
    // also gives empty text for a file it failed to read, which is then left as it is.
    if (text.empty() || text == "{}") return {};

    bool damaged = false;
    std::vector<InputEntry> entries = JsonHelper::FromJson(text, &damaged);
    // One bad name marks the whole list damaged: of three records with one named notes.txt, two
    // stay and the copy and rewrite below run.
    std::erase_if(entries, [&](const InputEntry& e) {
        if (isDrawingFileName(e.DrawingName)) return false;
        damaged = true;
        return true;
    });
    if (!damaged) return entries;

    // Keep the original for whoever can mend it, then go on with what was readable.
    logError("drawings: the list " + fileName + " is damaged; kept " + std::to_string(entries.size()) +
             " records and copied the file to " + fileName + ".corrupt");
    std::string error;
    // The copy must succeed before the rewrite, which replaces the only original; if it fails, the
    // damaged file stays in place.
    if (!WriteFile(folder / (fileName + ".corrupt"), text, error)) {
        logError("drawings: cannot set the damaged list aside: " + error);
        return entries;
    }
    if (!SaveToJSON(entries, folder, fileName, error)) logError("drawings: cannot rewrite the list: " + error);
    return entries;
}

int FileHandler::SweepOrphans(const std::filesystem::path& folder, std::span<const InputEntry> list) {
    if (folder.empty()) return 0;
    std::error_code ec;
    int removed = 0;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The name test keeps the sweep off everything else in the folder, including the list and
        // its .corrupt copy.
        if (!isDrawingFileName(name) || !it->is_regular_file(ec)) continue;
        const bool listed = std::any_of(list.begin(), list.end(), [&](const InputEntry& e) { return e.DrawingName == name; });
        std::error_code removeError;
        // A picture that cannot be removed is not counted, and the sweep goes on.
        if (!listed && std::filesystem::remove(it->path(), removeError)) ++removed;
    }
    if (removed > 0) logInfo("drawings: removed " + std::to_string(removed) + " pictures no list names");
    return removed;
}

bool FileHandler::SaveToJSON(std::span<const InputEntry> list, const std::filesystem::path& folder,
                             const std::string& fileName, std::string& error) {
    const std::filesystem::path path = GetPath(folder, fileName);
    // GetPath returns the same empty path for a missing folder and a refused name, so the message
    // covers both.
    if (path.empty()) {
        error = "no data folder or not a bare file name: " + fileName;
        return false;
    }
    logInfo("drawings: saving the list to " + path.string());
    return WriteFile(path, JsonHelper::ToJson(list), error);
}

}  // namespace tb
