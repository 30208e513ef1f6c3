/*
 * Hands a folder and a callback to JavaScript, which mounts the folder, fills it from the database
 * and calls back through the module's function table.
 */
#include "platform/web/lasting_folder.h"

#include <emscripten.h>

// `ready` is a function of the module's table, passed as its index.
EM_JS(void, toyboxLoadLastingFolder, (const char* folderText, void* ready), {
    const folder = UTF8ToString(folderText);
    const start = function() { wasmTable.get(ready)(); };
    try {
        FS.mkdirTree(folder);
        FS.mount(IDBFS, {}, folder);
    } catch (error) {
        console.warn("toybox: the data folder stays in memory: " + error);
        // On this path `ready` runs before loadLastingFolder returns; otherwise it waits for the
        // sync's callback.
        start();
        return;
    }
    FS.syncfs(true, function(error) {
        if (error) console.warn("toybox: could not load the data folder: " + error);
        start();
    });
});

namespace tb {

void loadLastingFolder(const std::string& folder, void (*ready)()) {
    toyboxLoadLastingFolder(folder.c_str(), reinterpret_cast<void*>(ready));
}

}  // namespace tb
