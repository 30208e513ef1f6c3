// The drawing list reader: the input is drawings.json in a fresh folder.
// Reading it must never crash, and every record it keeps must be one of the
// app's own drawing names, so the gallery can never reach another file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "games/creative/drawing/drawing_name.h"
#include "games/creative/drawing/file_handler.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tb::setLogQuiet(true);
    namespace fs = std::filesystem;
    static const fs::path folder = fs::temp_directory_path() / ("toybox-fuzz-drawings-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "drawings.json", std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    for (const tb::InputEntry& entry : tb::FileHandler::ReadListFromJSON(folder, "drawings.json"))
        if (!tb::isDrawingFileName(entry.DrawingName)) std::abort();
    return 0;
}
