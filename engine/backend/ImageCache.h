// The renderer's textures: made when a picture or a text is first drawn, and dropped again when
// they have gone unused and room is short.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/DrawList.h"
#include "engine/backend/Sdl.h"
#include "engine/backend/Typesetter.h"

namespace engine::backend {

struct Image {
  TextureHandle texture;
  Size size;
  bool opaque = false;
  // Stands in for a picture that could not be read.
  bool placeholder = false;
  // For a text: see TypesetText.
  Vec2 offset;
};

class ImageCache {
 public:
  // 24 MiB: about two screens' worth, however long the game runs.
  static constexpr double kPixelBudget = 6 * 1024 * 1024;

  explicit ImageCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Decodes, side by side, the pictures of a list that are not at hand yet.
  void prepare(const DrawList& list);
  // Only for the pictures of a list that has been prepared.
  const Image& of(const Texture* picture) const { return entries_.at(picture).image; }
  const Image& of(const std::shared_ptr<const TextBlock>& text);
  // Call after each painted frame. Images used since the last call are always kept.
  void trim();
  void clear() { entries_.clear(); }
  // Of all the textures held.
  double pixels() const;

 private:
  struct Entry {
    Image image;
    // Held so that no other text gets its address while the entry lives.
    std::shared_ptr<const TextBlock> text;
    std::uint64_t lastUse = 0;
  };

  Image uploadOrStandIn(const Texture& picture, const std::optional<Bitmap>& bitmap);
  Image upload(const Bitmap& bitmap) const;

  SDL_Renderer* renderer_;
  Typesetter typesetter_;
  std::unordered_map<const void*, Entry> entries_;
  std::set<const Texture*> broken_;
  std::uint64_t paints_ = 0;
};

}  // namespace engine::backend
