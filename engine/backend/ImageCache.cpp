#include "engine/backend/ImageCache.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine::backend {
namespace {

// 32 MiB: two or three screens' worth, however long the game runs.
constexpr double kPixelBudget = 8 * 1024 * 1024;

Bitmap chequerboard() {
  constexpr int kSide = 64;
  constexpr int kSquare = 16;
  Bitmap bitmap(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      bitmap.at(x, y) = pixelOf((x / kSquare + y / kSquare) % 2 == 0 ? Color{255, 0, 255} : kBlack);
    }
  }
  return bitmap;
}

}  // namespace

const Image& ImageCache::of(const Texture* picture) {
  const auto [entry, isNew] = entries_.try_emplace(picture);
  if (isNew) entry->second.image = decode(*picture);
  entry->second.lastUse = paints_;
  return entry->second.image;
}

const Image& ImageCache::of(const std::shared_ptr<const TextBlock>& text) {
  const auto [entry, isNew] = entries_.try_emplace(text.get());
  if (isNew) {
    const TypesetText typeset = typesetter_.typeset(*text);
    entry->second = {upload(typeset.bitmap), text};
    entry->second.image.offset = typeset.offset;
  }
  entry->second.lastUse = paints_;
  return entry->second.image;
}

Image ImageCache::decode(const Texture& picture) {
  if (!picture.missing && !broken_.contains(&picture)) {
    if (std::optional<Bitmap> bitmap = Bitmap::load(picture.file)) {
      if (!bitmap->opaque()) bitmap->bleedEdges();
      return upload(*bitmap);
    }
    broken_.insert(&picture);
    log::problem("the picture {} is missing or broken", picture.file.string());
  }
  Image image = upload(chequerboard());
  image.placeholder = true;
  return image;
}

Image ImageCache::upload(const Bitmap& bitmap) const {
  TextureHandle texture(SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STREAMING,
                                          bitmap.width, bitmap.height));
  SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.pitch());
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return {.texture = std::move(texture),
          .size = {static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)},
          .opaque = bitmap.opaque()};
}

void ImageCache::trim() {
  // A text that only the cache still holds can never be drawn again.
  std::erase_if(entries_, [](const auto& entry) { return entry.second.text.use_count() == 1; });

  const auto pixelsOf = [](const Entry& entry) {
    return entry.image.size.width * entry.image.size.height;
  };
  double pixels = 0;
  for (const auto& [key, entry] : entries_) pixels += pixelsOf(entry);
  while (pixels > kPixelBudget) {
    const auto oldest = std::ranges::min_element(
        entries_, {}, [](const auto& entry) { return entry.second.lastUse; });
    if (oldest->second.lastUse == paints_) break;
    pixels -= pixelsOf(oldest->second);
    entries_.erase(oldest);
  }
  ++paints_;
}

}  // namespace engine::backend
