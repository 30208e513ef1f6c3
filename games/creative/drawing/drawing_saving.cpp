// Saving drawings: a new file per "save as new", the drawing on the canvas
// replaced by "update". A save that cannot be written counts nothing, lists
// nothing and says so.
#include <algorithm>
#include <limits>
#include <system_error>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "games/creative/drawing/drawing_canvas.h"
#include "games/creative/drawing/drawing_name.h"
#include "games/creative/drawing/file_handler.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace tb {
namespace {

constexpr const char* kNotSaved = "Could not save the drawing.";

}  // namespace

// Writes the given list, not `entries`, so a caller can try a new list on disk before adopting it.
// The reason for a failure goes to the log; the caller only learns that it failed.
bool DrawingCanvas::saveList(const std::vector<InputEntry>& list) {
    std::string error;
    if (FileHandler::SaveToJSON(list, drawingsFolder(), filename, error)) return true;
    logError("drawings: cannot write the list " + filename + ": " + error);
    return false;
}

bool DrawingCanvas::saveNewFile() {
    const std::filesystem::path folder = drawingsFolder();
    if (folder.empty() || !textureDrawingAux) {
        logError("drawings: no data folder to save in");
        return false;
    }
    FILENAME = localTime ? localTime() : localNow();
    const std::string name = uniqueDrawingName(drawingFileName(FILENAME), [&](const std::string& candidate) {
        std::error_code ec;
        return std::filesystem::exists(folder / candidate, ec) ||
               std::any_of(entries.begin(), entries.end(), [&](const InputEntry& e) { return e.DrawingName == candidate; });
    });
    std::string error;
    if (!textureDrawingAux->SaveToFile(folder / name, &error)) {
        logError("drawings: cannot write " + name + ": " + error);
        return false;
    }
    SettingsStore* settings = services().settings;
    // The list is written before the counter: after a kill between the two,
    // the list's numbers are ahead, and the next number follows them.
    int counted = settings ? settings->getInt("dno") : 0;
    for (const InputEntry& e : entries) counted = std::max(counted, e.DrawingNumber);
    const int number = counted < std::numeric_limits<int>::max() ? counted + 1 : counted;
    std::vector<InputEntry> listed = entries;
    listed.emplace_back(name, number);
    if (!saveList(listed)) {
        std::error_code ec;
        std::filesystem::remove(folder / name, ec);  // unlisted, it would only take space
        return false;
    }
    entries = std::move(listed);
    drawingname = name;
    drawingOnCanvas_ = name;
    if (settings) {
        settings->setInt("dno", number);
        settings->setString("lastone", name);
    }
    isnew = false;
    return true;
}

void DrawingCanvas::SaveToFile() {
    if (!cliked) return;
    if (isnew)
        announceSave(saveNewFile(), "Drawing Saved!");
    else
        setActive(Savepopup, true);
    logEvent("drawing_btn_save_clicked");
}

void DrawingCanvas::SaveasUpdate() {
    setActive(Savepopup, false);
    const bool listed = std::any_of(entries.begin(), entries.end(),
                                    [&](const InputEntry& e) { return e.DrawingName == drawingOnCanvas_; });
    const std::filesystem::path path = FileHandler::GetPath(drawingsFolder(), drawingOnCanvas_);
    if (!listed || path.empty() || !textureDrawingAux) {
        // The drawing it came from is gone: keep this one as a new drawing rather than lose it.
        announceSave(saveNewFile(), "Drawing Saved as new!");
        return;
    }
    drawingname = drawingOnCanvas_;
    std::string error;
    if (!textureDrawingAux->SaveToFile(path, &error)) {
        logError("drawings: cannot update " + drawingname + ": " + error);
        announceSave(false, "");
        return;
    }
    announceSave(true, "Drawing Updated!");
}

void DrawingCanvas::SaveAsNew() {
    const bool saved = saveNewFile();
    setActive(Savepopup, false);
    announceSave(saved, "Drawing Saved as new!");
}

void DrawingCanvas::announceSave(bool written, const char* text) {
    toast(written ? text : kNotSaved);
    if (AudioSource* chime = savedSound.get(); chime && written) chime->play();
}

void DrawingCanvas::CloseSavepopup() { setActive(Savepopup, false); }

}  // namespace tb
