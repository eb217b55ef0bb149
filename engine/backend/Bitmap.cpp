/*
 * Loads, saves and touches up pictures held in SDL surfaces. Whatever the decoder delivers is
 * brought to the one format kFormat, so the pixel functions can read each pixel as a 32-bit number
 * with alpha on top.
 */
#include "engine/backend/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/backend/Sdl.h"

namespace engine::backend {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ABGR8888;
constexpr std::uint32_t kColorBits = 0x00FF'FFFF;

void shareColor(std::uint32_t& first, std::uint32_t& second) {
  const bool firstShows = alphaOf(first) != 0;
  // Only a visible and an invisible pixel have something to share. Of 0xFF112233 and 0, the second
  // becomes 0x00112233 and stays invisible.
  if (firstShows == (alphaOf(second) != 0)) return;
  (firstShows ? second : first) = (firstShows ? first : second) & kColorBits;
}

}  // namespace

Bitmap::Bitmap(SDL_Surface* owned) : surface_(owned) {
  if (owned == nullptr) throw std::runtime_error(fmt::format("no bitmap: {}", SDL_GetError()));
}

Bitmap::Bitmap(int columns, int rows)
    : Bitmap(SDL_CreateRGBSurfaceWithFormat(0, columns, rows, 32, kFormat)) {}

void Bitmap::freeSurface(SDL_Surface* surface) { SDL_FreeSurface(surface); }

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file) {
  // Once, because SDL_image's own start on first use is not safe between threads.
  [[maybe_unused]] static const int kFormats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  SurfaceHandle decoded(IMG_Load(file.c_str()));
  if (!decoded) return std::nullopt;
  // Already in the right format, the surface changes owner without a copy. Otherwise a converted
  // copy is made, and a failure there throws, whereas an unreadable file gives nullopt.
  if (decoded->format->format == kFormat) return Bitmap(decoded.release());
  return Bitmap(SDL_ConvertSurfaceFormat(decoded.get(), kFormat, 0));
}

// By way of memory, because SDL_image does not notice a full disk.
void Bitmap::savePng(const std::filesystem::path& file) const {
  // The encoder cannot grow this buffer. The extra 1024 bytes leave room for the headers of tiny
  // pictures.
  std::string png(2 * pixels().size_bytes() + 1024, '\0');
  const Handle<SDL_RWops, SDL_RWclose> encoder(
      SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
  std::ofstream out(file, std::ios::binary);
  // The 0 leaves the encoder open, as its position is still needed for the length and its handle
  // closes it. The flush belongs to the condition, or a full disk would go unnoticed until the
  // file closes.
  if (IMG_SavePNG_RW(surface(), encoder.get(), 0) != 0 ||
      !out.write(png.data(), SDL_RWtell(encoder.get())).flush()) {
    throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  }
}

int Bitmap::width() const { return surface_->w; }

int Bitmap::height() const { return surface_->h; }

std::span<std::uint32_t> Bitmap::pixels() const {
  return {static_cast<std::uint32_t*>(surface_->pixels),
          static_cast<std::size_t>(width()) * height()};
}

bool opaque(const PixelRows& rows) {
  for (int y = 0; y < rows.height; ++y) {
    if (!std::ranges::all_of(rows.row(y),
                             [](std::uint32_t pixel) { return alphaOf(pixel) == 0xFF; }))
      return false;
  }
  return true;
}

void bleedEdges(const PixelRows& rows) {
  for (int y = 1; y < rows.height; ++y) {
    const std::span<std::uint32_t> above = rows.row(y - 1);
    const std::span<std::uint32_t> row = rows.row(y);
    for (std::size_t i = 1; i < row.size(); ++i) {
      // Copied colours keep alpha 0 and so are not passed on: the bleed is one pixel deep.
      shareColor(row[i], row[i - 1]);
      shareColor(row[i], above[i]);
    }
  }
}

}  // namespace engine::backend
