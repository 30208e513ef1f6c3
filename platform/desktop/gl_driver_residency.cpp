/*
 * Keeps graphics driver libraries that are already loaded mapped until the process ends, picking
 * them by fragments of their file names.
 */
#include "platform/gl_driver_residency.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace tb {
namespace {

bool isGlDriver(const std::string& path) {
    for (const char* part : {"mesa", "_dri", "gallium", "libLLVM", "glapi", "libGLX", "libEGL", "libGLES"})
        if (path.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

void pinGlDriverLibraries() {
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name) static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &loaded);
    // The paths were copied first, so dlopen runs after the walk; RTLD_NOLOAD loads nothing new,
    // and RTLD_NODELETE makes later closes harmless.
    for (const std::string& path : loaded)
        if (isGlDriver(path)) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace tb
