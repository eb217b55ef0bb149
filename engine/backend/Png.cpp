/*
 * Reads a PNG with libpng's simplified API in two steps: the header first, so that its size can be
 * checked, then the pixels.
 */
#include "engine/backend/Png.h"

#include <png.h>

#include <bit>

namespace engine::backend {

std::optional<bool> readPng(const std::filesystem::path& file, const PixelRows& into) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return std::nullopt;
  // Asked before the format is overwritten below with the one wanted in memory.
  const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  if (image.width != static_cast<png_uint_32>(into.width) ||
      image.height != static_cast<png_uint_32>(into.height)) {
    png_image_free(&image);
    return std::nullopt;
  }
  // libpng names these formats by byte order, and a little-endian 0xAARRGGBB lies in memory as B,
  // G, R, A.
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  const auto stride = static_cast<png_int_32>(into.stride * sizeof(std::uint32_t));
  if (png_image_finish_read(&image, nullptr, into.first, stride, nullptr) == 0) return std::nullopt;
  return hasAlpha;
}

}  // namespace engine::backend
