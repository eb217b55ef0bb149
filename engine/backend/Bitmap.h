// Pixels in memory, and their way to and from picture files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/Geometry.h"

namespace engine::backend {

// Rows run from the top. Each pixel is 0xAARRGGBB, not premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int columns, int rows)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  static std::optional<Bitmap> load(const std::filesystem::path& file);
  // Throws std::runtime_error if the file cannot be written.
  void savePng(const std::filesystem::path& file) const;

  std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  int pitch() const { return width * static_cast<int>(sizeof(std::uint32_t)); }
  bool opaque() const;

  // Gives the invisible pixels along each edge their neighbour's colour. Scaling mixes them into
  // the edge, which would otherwise get a dark fringe.
  void bleedEdges();
};

constexpr std::uint32_t pixelOf(Color color, std::uint32_t alpha = 0xFF) {
  return alpha << 24 | color.red << 16 | color.green << 8 | color.blue;
}

constexpr std::uint32_t alphaOf(std::uint32_t pixel) { return pixel >> 24; }

}  // namespace engine::backend
