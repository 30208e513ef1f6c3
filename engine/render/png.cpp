#include "engine/render/png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

#include "engine/render/stb/stb_allocation_limit.h"
#include "platform/durable_file.h"

namespace tb {
namespace {

// The largest picture decoded: 4096 x 4096, the app's largest texture size.
constexpr std::size_t kMaxPixels = std::size_t{4096} * 4096;
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The encoder may hand over its output in several pieces, so this adds to the vector that context
// points to.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Texture& texture) {
    const int w = texture.width(), h = texture.height();
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    // Top row first, as the file stores it.
    std::vector<std::uint8_t> topDown(rowBytes * static_cast<std::size_t>(h));
    const auto* source = reinterpret_cast<const std::uint8_t*>(texture.pixels().data());
    // Row y lands in row h - 1 - y: with three rows, row 0 goes to 2, 1 stays and 2 goes to 0.
    for (int y = 0; y < h; ++y)
        std::memcpy(topDown.data() + static_cast<std::size_t>(h - 1 - y) * rowBytes,
                    source + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    std::vector<std::uint8_t> out;
    // The result is not checked here; a failed encode leaves out empty, and savePng takes that as
    // the error.
    stbi_write_png_to_func(appendBytes, &out, w, h, 4, topDown.data(), static_cast<int>(rowBytes));
    return out;
}

std::unique_ptr<Texture> decodePng(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        if (error) *error = bytes.empty() ? "no data" : "file too large";
        return nullptr;
    }
    // Only PNG: the decoder would also take a dozen other formats, each a
    // way for a renamed file to reach code the app never meant to run.
    if (bytes.size() < sizeof kPngSignature || !std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin())) {
        if (error) *error = "not a PNG picture";
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels)) {
        if (error) *error = std::string("not a readable picture: ") + stbi_failure_reason();
        return nullptr;
    }
    if (w <= 0 || h <= 0 || static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > kMaxPixels) {
        if (error) *error = "picture too large";
        return nullptr;
    }
    // No buffer of the decode needs more than twice the picture at 16 bits
    // a channel (the inflated rows, grown by doubling) plus the file: a
    // stream that would grow past that is corrupt, and fails here rather
    // than taking the device's memory.
    const std::size_t pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    const StbAllocationLimit limit(pixels * 16 + static_cast<std::size_t>(h) * 2 + bytes.size() * 2 + (1u << 20));
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!decoded) {
        if (error) *error = std::string("not a readable picture: ") + stbi_failure_reason();
        return nullptr;
    }
    auto texture = std::make_unique<Texture>(w, h);
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    auto* target = reinterpret_cast<std::uint8_t*>(texture->pixels().data());
    for (int y = 0; y < h; ++y)
        std::memcpy(target + static_cast<std::size_t>(y) * rowBytes,
                    decoded + static_cast<std::size_t>(h - 1 - y) * rowBytes, rowBytes);
    stbi_image_free(decoded);
    texture->apply();
    return texture;
}

bool savePng(const Texture& texture, const std::filesystem::path& file, std::string* error) {
    const std::vector<std::uint8_t> bytes = encodePng(texture);
    std::string problem;
    if (bytes.empty()) {
        if (error) *error = "cannot encode the picture";
        return false;
    }
    // The file writer takes a string, which here carries raw bytes, zeros included.
    const bool ok = writeFileDurably(file, std::string(bytes.begin(), bytes.end()), problem);
    if (!ok && error) *error = problem;
    return ok;
}

std::unique_ptr<Texture> loadPng(const std::filesystem::path& file, std::string* error) {
    std::string problem;
    std::optional<std::string> bytes = readFile(file, problem);
    if (!bytes) {
        if (error) *error = problem;
        return nullptr;
    }
    return decodePng({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, error);
}

}  // namespace tb
