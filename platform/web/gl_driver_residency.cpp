#include "platform/gl_driver_residency.h"

namespace tb {

// The browser's GL is none of this process's libraries: nothing to keep.
void pinGlDriverLibraries() {}

}  // namespace tb
