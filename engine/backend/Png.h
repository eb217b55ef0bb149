// PNG files decoded straight into memory that is already there, such as a locked texture.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/backend/Bitmap.h"

namespace engine::backend {

// Writes the pixels as 0xAARRGGBB. Answers whether the file has an alpha channel, or nothing for a
// file that is no PNG, is broken or is not of the rows' size. May be called on any thread.
std::optional<bool> readPng(const std::filesystem::path& file, const PixelRows& into);

}  // namespace engine::backend
