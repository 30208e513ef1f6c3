// The compiled part of the stb headers that the app uses (PNG decode and
// encode, TrueType), built here for every platform so that the picture
// decoder's allocations go through a limit its caller sets: a corrupt file
// (a compressed stream that never ends, say) fails to decode instead of
// growing a buffer to gigabytes.
#include "engine/render/stb/stb_allocation_limit.h"

#include <cstdlib>

namespace tb {
namespace {

thread_local std::size_t allocationLimit = static_cast<std::size_t>(-1);

}  // namespace

StbAllocationLimit::StbAllocationLimit(std::size_t bytes) : previous_(allocationLimit) { allocationLimit = bytes; }
StbAllocationLimit::~StbAllocationLimit() { allocationLimit = previous_; }

}  // namespace tb

namespace {

void* limitedMalloc(std::size_t size) { return size > tb::allocationLimit ? nullptr : std::malloc(size); }
void* limitedRealloc(void* p, std::size_t size) { return size > tb::allocationLimit ? nullptr : std::realloc(p, size); }

}  // namespace

#define STBI_MALLOC(size) limitedMalloc(size)
#define STBI_REALLOC(p, size) limitedRealloc(p, size)
#define STBI_FREE(p) std::free(p)
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_truetype.h>
