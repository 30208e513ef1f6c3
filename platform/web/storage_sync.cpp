// The data folder is a mount of IndexedDB (the page mounts it and loads it
// before the app starts). A sync copies memory to the database; one that is
// asked for while another runs follows it, so the last write always lands.
#include <emscripten.h>

#include "platform/storage_sync.h"

// Module.onStorageSynced, when the page sets it, hears of each finished sync.
EM_JS(void, toyboxSyncStorage, (), {
        const sync = Module.toyboxStorageSync || (Module.toyboxStorageSync = {running: false, again: false});
        if (sync.running) {
            sync.again = true;
            return;
        }
        sync.running = true;
        const run = function() {
            FS.syncfs(false, function(error) {
                if (error) console.warn("toybox: could not save the data folder: " + error);
                if (sync.again) {
                    sync.again = false;
                    run();
                } else {
                    sync.running = false;
                    if (Module.onStorageSynced) Module.onStorageSynced();
                }
            });
        };
        run();
});

namespace tb {

void syncStorage() { toyboxSyncStorage(); }

}  // namespace tb
