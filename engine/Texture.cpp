/*
 * Measures pictures from their header bytes and keeps one Texture record for each path asked for.
 * The SpriteFrame factories go through load(), which first looks the path up and only then opens
 * the file. The records live in a std::map, whose entries stay put as others are added, so the
 * pointers handed out stay good.
 */
#include "engine/Texture.h"

#include <fstream>
#include <optional>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr Size kPlaceholderSize{90, 90};

std::uint32_t readBigEndian(std::istream& in, int bytes) {
  // Past the end of the file get() yields 0xFF bytes and fails the stream, so callers must test
  // the stream before they believe the value. The bytes 0x01 0x2C give 1 * 256 + 44 = 300.
  std::uint32_t value = 0;
  while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(in.get());
  return value;
}

Size readPngSize(std::istream& in) {
  // The eight-byte signature and the first chunk's length and type come before the width: 8 + 4 +
  // 4 = 16.
  constexpr int kWidthOffset = 16;
  in.seekg(kWidthOffset);
  const double width = readBigEndian(in, 4);
  const double height = readBigEndian(in, 4);
  return {width, height};
}

// Skips from segment to segment until the one that starts the frame.
Size readJpegSize(std::istream& in) {
  while (in) {
    const std::uint32_t marker = readBigEndian(in, 2);
    const std::uint32_t length = readBigEndian(in, 2);
    if (marker < 0xFF00 || length < 2) break;
    if (marker >= 0xFFC0 && marker <= 0xFFC2) {
      in.ignore();  // The sample precision.
      const double height = readBigEndian(in, 2);
      const double width = readBigEndian(in, 2);
      return {width, height};
    }
    // The length counts its own two bytes, which are already read. The check above for a length
    // below 2 keeps this unsigned subtraction from wrapping.
    in.ignore(length - 2);
  }
  return {};
}

std::optional<Size> readPictureSize(const std::filesystem::path& file) {
  constexpr std::uint32_t kPngMagic = 0x8950;
  constexpr std::uint32_t kJpegMagic = 0xFFD8;
  constexpr double kLongestSide = 16384;

  std::ifstream in(file, std::ios::binary);
  const std::uint32_t magic = readBigEndian(in, 2);
  Size size;
  if (magic == kPngMagic) size = readPngSize(in);
  if (magic == kJpegMagic) size = readJpegSize(in);
  if (!in || Rect::of(size).empty() || std::max(size.width, size.height) > kLongestSide) return {};
  return size;
}

}  // namespace

SpriteFrame SpriteFrame::whole(std::string_view path) { return whole(textures().load(path)); }

SpriteFrame SpriteFrame::cut(std::string_view path, Rect rect) {
  return {textures().load(path), rect};
}

TextureCache::TextureCache(std::filesystem::path assets, MissingListener onMissing)
    : assets_(std::move(assets)), onMissing_(std::move(onMissing)) {}

const Texture* TextureCache::load(std::string_view path) {
  if (const auto known = textures_.find(path); known != textures_.end()) return &known->second;

  Texture texture{.path = std::string(path), .file = assets_ / path};
  const std::optional<Size> size = readPictureSize(texture.file);
  texture.size = size.value_or(kPlaceholderSize);
  texture.missing = !size;
  if (texture.missing) {
    log::problem("the picture {} is missing or broken", texture.file.string());
    if (onMissing_) onMissing_(texture.path);
  }
  return &textures_.emplace(path, std::move(texture)).first->second;
}

}  // namespace engine
