#pragma once
// PNG encode and decode of textures. Files store the top row first; the
// texture stores the bottom row first, and these functions flip between them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace tb {

std::vector<std::uint8_t> encodePng(const Texture& texture);
// nullptr when the bytes are not a readable picture (any PNG colour type
// is converted to RGBA8). `error` receives the reason when given.
std::unique_ptr<Texture> decodePng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// Whole-file helpers; savePng writes a temporary file beside the target and
// renames it, so a failed write never leaves a half picture.
bool savePng(const Texture& texture, const std::filesystem::path& file, std::string* error = nullptr);
std::unique_ptr<Texture> loadPng(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace tb
