#include "engine/backend/ImageCache.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/Log.h"

namespace engine::backend {
namespace {

// 24 MiB: about two screens' worth, however long the game runs.
constexpr double kPixelBudget = 6 * 1024 * 1024;
// The format that every renderer draws fastest.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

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

// The largest go first, so that no thread is left with a large one at the end.
void ImageCache::request(const DrawList& list) {
  std::vector<const Texture*> fresh;
  for (const DrawCommand& command : list) {
    const auto* frame = std::get_if<SpriteFrame>(&command.look);
    if (frame == nullptr) continue;
    const auto [entry, isNew] = entries_.try_emplace(frame->texture);
    entry->second.lastUse = paints_;
    if (isNew) fresh.push_back(frame->texture);
  }
  std::ranges::sort(fresh, std::greater{}, [](const Texture* picture) {
    return picture->size.width * picture->size.height;
  });
  for (const Texture* picture : fresh)
    entries_.at(picture).decoding = decoders_.submit([picture] { return decode(picture); });
}

void ImageCache::prepare(const DrawList& list) {
  request(list);
  for (const DrawCommand& command : list) {
    const auto* frame = std::get_if<SpriteFrame>(&command.look);
    if (frame == nullptr) continue;
    Entry& entry = entries_.at(frame->texture);
    if (entry.decoding.valid())
      entry.image = uploadOrStandIn(*frame->texture, entry.decoding.get());
  }
}

std::optional<ImageCache::Decoded> ImageCache::decode(const Texture* picture) {
  if (picture->missing) return std::nullopt;
  const std::optional<Bitmap> bitmap = Bitmap::load(picture->file);
  if (!bitmap) return std::nullopt;
  const bool opaque = bitmap->opaque();
  if (!opaque) bitmap->bleedEdges();
  SurfaceHandle surface(SDL_ConvertSurfaceFormat(bitmap->surface(), kFormat, 0));
  if (!surface) throw std::runtime_error(fmt::format("no bitmap: {}", SDL_GetError()));
  return Decoded{std::move(surface), opaque};
}

const Image& ImageCache::of(const std::shared_ptr<const TextBlock>& text) {
  const auto [entry, isNew] = entries_.try_emplace(text.get());
  if (isNew) {
    const TypesetText typeset = typesetter_.typeset(*text);
    entry->second.image = upload(*typeset.bitmap.surface(), typeset.bitmap.opaque());
    entry->second.text = text;
    entry->second.image.offset = typeset.offset;
  }
  entry->second.lastUse = paints_;
  return entry->second.image;
}

Image ImageCache::uploadOrStandIn(const Texture& picture, const std::optional<Decoded>& decoded) {
  if (decoded) return upload(*decoded->surface, decoded->opaque);
  // One whose header could not be read has been reported already.
  if (!picture.missing && broken_.insert(&picture).second) {
    log::problem("the picture {} is missing or broken", picture.file.string());
  }
  const Bitmap standIn = chequerboard();
  Image image = upload(*standIn.surface(), true);
  image.placeholder = true;
  return image;
}

Image ImageCache::upload(const SDL_Surface& from, bool opaque) const {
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
          .opaque = opaque};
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
