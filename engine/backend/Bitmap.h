// Pixels in memory, and their way to and from picture files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "engine/Geometry.h"
#include "engine/backend/Handle.h"

struct SDL_Surface;

namespace engine::backend {

// Rows of 32-bit pixels from the top, alpha in the highest byte, `stride` pixels apart. A bitmap's,
// or a texture's while it is locked.
struct PixelRows {
  std::uint32_t* first = nullptr;
  int width = 0;
  int height = 0;
  std::size_t stride = 0;

  std::span<std::uint32_t> row(int y) const {
    return {first + static_cast<std::size_t>(y) * stride, static_cast<std::size_t>(width)};
  }
};

bool opaque(const PixelRows& rows);
// Gives the invisible pixels along each edge their neighbour's colour. Scaling mixes them into
// the edge, which would otherwise get a dark fringe.
void bleedEdges(const PixelRows& rows);

// Rows run from the top. Each pixel is 0xAABBGGRR, not premultiplied, as pictures are decoded.
class Bitmap {
 public:
  // All transparent.
  Bitmap(int columns, int rows);
  // May be called on any thread.
  static std::optional<Bitmap> load(const std::filesystem::path& file);
  // Throws std::runtime_error if the file cannot be written.
  void savePng(const std::filesystem::path& file) const;

  int width() const;
  int height() const;
  std::span<std::uint32_t> pixels() const;
  std::uint32_t& at(int x, int y) const {
    return pixels()[static_cast<std::size_t>(y) * width() + x];
  }
  SDL_Surface* surface() const { return surface_.get(); }
  PixelRows rows() const {
    return {pixels().data(), width(), height(), static_cast<std::size_t>(width())};
  }
  bool opaque() const { return backend::opaque(rows()); }
  void bleedEdges() const { backend::bleedEdges(rows()); }

 private:
  static void freeSurface(SDL_Surface* surface);
  explicit Bitmap(SDL_Surface* owned);

  // The decoder's own memory: fresh pages cost more than the decoding does.
  Handle<SDL_Surface, freeSurface> surface_;
};

constexpr std::uint32_t pixelOf(Color color, std::uint32_t alpha = 0xFF) {
  return alpha << 24 | color.blue << 16 | color.green << 8 | color.red;
}

constexpr Color colorOf(std::uint32_t pixel) {
  return {static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 8),
          static_cast<std::uint8_t>(pixel >> 16)};
}

constexpr std::uint32_t alphaOf(std::uint32_t pixel) { return pixel >> 24; }

}  // namespace engine::backend
