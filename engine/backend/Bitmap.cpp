#include "engine/backend/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/backend/Sdl.h"

namespace engine::backend {

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file) {
  SurfaceHandle surface(IMG_Load(file.c_str()));
  if (surface && (surface->format->palette != nullptr || SDL_HasColorKey(surface.get()) != 0)) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kPixelFormat, 0));
  }
  if (!surface) return std::nullopt;
  Bitmap bitmap(surface->w, surface->h);
  if (SDL_ConvertPixels(bitmap.width, bitmap.height, surface->format->format, surface->pixels,
                        surface->pitch, kPixelFormat, bitmap.pixels.data(), bitmap.pitch()) != 0) {
    return std::nullopt;
  }
  return bitmap;
}

void Bitmap::savePng(const std::filesystem::path& file) const {
  // SDL only reads the pixels, but has no way to say so.
  const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(pixels.data()), width, height, 32, pitch(), kPixelFormat));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

bool Bitmap::opaque() const {
  return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return alphaOf(pixel) == 0xFF; });
}

void Bitmap::bleedEdges() {
  constexpr std::uint32_t kColorBits = 0x00FF'FFFF;
  const auto share = [](std::uint32_t& first, std::uint32_t& second) {
    const bool firstShows = alphaOf(first) != 0;
    if (firstShows == (alphaOf(second) != 0)) return;
    (firstShows ? second : first) = (firstShows ? first : second) & kColorBits;
  };
  for (int y = 1; y < height; ++y) {
    for (int x = 1; x < width; ++x) {
      share(at(x, y), at(x - 1, y));
      share(at(x, y), at(x, y - 1));
    }
  }
}

}  // namespace engine::backend
