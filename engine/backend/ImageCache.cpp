#include "engine/backend/ImageCache.h"

#include <algorithm>
#include <future>

#include "engine/Log.h"

namespace engine::backend {
namespace {

constexpr double kPixelsWorthAThread = 200'000;

std::optional<Bitmap> decode(const Texture* picture) {
  if (picture->missing) return std::nullopt;
  std::optional<Bitmap> bitmap = Bitmap::load(picture->file);
  if (bitmap && !bitmap->opaque()) bitmap->bleedEdges();
  return bitmap;
}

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

void ImageCache::prepare(const DrawList& list) {
  std::vector<std::pair<const Texture*, std::future<std::optional<Bitmap>>>> decoding;
  for (const DrawCommand& command : list) {
    const auto* frame = std::get_if<SpriteFrame>(&command.look);
    if (frame == nullptr) continue;
    const auto [entry, isNew] = entries_.try_emplace(frame->texture);
    entry->second.lastUse = paints_;
    if (!isNew) continue;
    const Size size = frame->texture->size;
    const auto where = size.width * size.height >= kPixelsWorthAThread ? std::launch::async
                                                                       : std::launch::deferred;
    decoding.emplace_back(frame->texture, std::async(where, decode, frame->texture));
  }
  for (auto& [picture, bitmap] : decoding)
    entries_.at(picture).image = uploadOrStandIn(*picture, bitmap.get());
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

Image ImageCache::uploadOrStandIn(const Texture& picture, const std::optional<Bitmap>& bitmap) {
  if (bitmap) return upload(*bitmap);
  // One whose header could not be read has been reported already.
  if (!picture.missing && broken_.insert(&picture).second) {
    log::problem("the picture {} is missing or broken", picture.file.string());
  }
  Image image = upload(chequerboard());
  image.placeholder = true;
  return image;
}

Image ImageCache::upload(const Bitmap& bitmap) const {
  // The format that every renderer draws fastest.
  constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
  const SDL_Surface& from = *bitmap.surface();
  TextureHandle texture(
      SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STREAMING, from.w, from.h));
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) == 0) {
    SDL_ConvertPixels(from.w, from.h, from.format->format, from.pixels, from.pitch, kFormat, pixels,
                      pitch);
    SDL_UnlockTexture(texture.get());
  }
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return {.texture = std::move(texture),
          .size = {static_cast<double>(from.w), static_cast<double>(from.h)},
          .opaque = bitmap.opaque()};
}

namespace {

double pixelsOf(const Image& image) { return image.size.width * image.size.height; }

}  // namespace

double ImageCache::pixels() const {
  double pixels = 0;
  for (const auto& [key, entry] : entries_) pixels += pixelsOf(entry.image);
  return pixels;
}

void ImageCache::trim() {
  // A text that only the cache still holds can never be drawn again.
  std::erase_if(entries_, [](const auto& entry) { return entry.second.text.use_count() == 1; });

  double pixels = this->pixels();
  while (pixels > kPixelBudget) {
    const auto oldest = std::ranges::min_element(
        entries_, {}, [](const auto& entry) { return entry.second.lastUse; });
    if (oldest->second.lastUse == paints_) break;
    pixels -= pixelsOf(oldest->second.image);
    entries_.erase(oldest);
  }
  ++paints_;
}

}  // namespace engine::backend
