// PNG loading: any bytes decode to a picture of a sane size or to nothing,
// and a decoded picture encodes and decodes again to the same pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "engine/render/png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto picture = tb::decodePng(std::span<const std::uint8_t>(data, size));
    if (!picture) return 0;
    if (picture->width() <= 0 || picture->height() <= 0) std::abort();
    const auto again = tb::decodePng(tb::encodePng(*picture));
    if (!again || again->width() != picture->width() || again->height() != picture->height()) std::abort();
    for (std::size_t i = 0; i < picture->pixels().size(); ++i)
        if (std::memcmp(&picture->pixels()[i], &again->pixels()[i], sizeof(tb::Color32)) != 0) std::abort();
    return 0;
}
