#pragma once
// The browser's data folder: a folder of the in-memory file system mounted
// on IndexedDB, the page's lasting storage. Each durable write copies it
// back (platform/storage_sync.h).
#include <string>

namespace tb {

// Mounts `folder` (created if missing) on IndexedDB, loads what an earlier
// visit stored there, then calls `ready` on the main thread. When the
// storage cannot be had (a private window may refuse it), `ready` still
// runs, with the folder in memory only, after a warning.
void loadLastingFolder(const std::string& folder, void (*ready)());

}  // namespace tb
