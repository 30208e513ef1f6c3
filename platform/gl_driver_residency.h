#pragma once
// Desktop: keeps the GL driver's libraries in memory until the process ends, once a
// context has loaded them. Mesa keeps allocations until exit and unloads
// its libraries before; pinned, what it still holds at exit is named after
// its own libraries, so a leak check can set exactly those aside. In the
// browser it does nothing.
namespace tb {

void pinGlDriverLibraries();

}  // namespace tb
