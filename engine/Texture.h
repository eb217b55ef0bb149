// Pictures as the scene graph knows them: a path and a size. The pixels are the painter's.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace engine {

struct Texture {
  std::string path;  // As the game names it.
  std::filesystem::path file;
  Size size;
  bool missing = false;
};

// A rectangle of a picture, in pixels from its top-left corner.
struct SpriteFrame {
  const Texture* texture = nullptr;
  Rect rect;

  static SpriteFrame whole(const Texture* texture) { return {texture, Rect::of(texture->size)}; }
  static SpriteFrame whole(std::string_view path);
  static SpriteFrame cut(std::string_view path, Rect rect);

  bool operator==(const SpriteFrame&) const = default;
};

class TextureCache {
 public:
  using MissingListener = std::function<void(const std::string& path)>;

  TextureCache(std::filesystem::path assets, MissingListener onMissing);

  // Reads only the file's header, and only the first time. Never null: a picture that cannot be
  // read is reported once and marked missing. The texture lives as long as the cache.
  const Texture* load(std::string_view path);
  bool contains(std::string_view path) const { return textures_.contains(path); }

 private:
  std::filesystem::path assets_;
  MissingListener onMissing_;
  std::map<std::string, Texture, std::less<>> textures_;
};

}  // namespace engine
