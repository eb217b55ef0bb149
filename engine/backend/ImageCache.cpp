/*
 * Keeps one renderer texture for each picture or text, under its address. A picture's texture is
 * created and locked on the calling thread, filled by a worker thread, and unlocked in prepare(),
 * which waits for the worker; a text is laid out and uploaded on the spot when of() first meets
 * it. paints_ serves as a clock: requests and drawn texts stamp entries with it, makeRoom() drops
 * those with the oldest stamps, and trim() moves it on. So a frame is prepared, drawn and then
 * trimmed, in that order.
 */
#include "engine/backend/ImageCache.h"

#include <algorithm>
#include <functional>

#include "engine/Log.h"
#include "engine/backend/Png.h"

namespace engine::backend {
namespace {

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

void ImageCache::request(std::initializer_list<const DrawList*> lists) {
  std::vector<const Texture*> fresh;
  for (const DrawList* list : lists) {
    for (const DrawCommand& command : *list) {
      const auto* frame = std::get_if<SpriteFrame>(&command.look);
      if (frame != nullptr) {
        fresh.push_back(frame->texture);
      } else if (const auto* text = std::get_if<std::shared_ptr<const TextBlock>>(&command.look)) {
        // A text that is still shown must not make room for the new pictures either.
        if (const auto known = entries_.find(text->get()); known != entries_.end())
          known->second.lastUse = paints_;
      }
    }
  }
  fresh.insert(fresh.end(), ahead_.begin(), ahead_.end());
  start(fresh);
}

void ImageCache::decodeAhead(const std::vector<const Texture*>& pictures) {
  ahead_ = pictures;
  start(pictures);
}

void ImageCache::start(const std::vector<const Texture*>& pictures) {
  const auto pixelsOf = [](const Texture* picture) {
    return picture->size.width * picture->size.height;
  };
  std::vector<const Texture*> fresh;
  for (const Texture* picture : pictures) {
    // Stamped before makeRoom() runs below, which never drops an entry that carries the current
    // stamp. A new picture that is listed twice is taken up just once.
    if (const auto known = entries_.find(picture); known != entries_.end()) {
      known->second.lastUse = paints_;
    } else if (std::ranges::find(fresh, picture) == fresh.end()) {
      fresh.push_back(picture);
    }
  }
  std::ranges::sort(fresh, std::greater{}, pixelsOf);
  double pixels = 0;
  for (const Texture* picture : fresh) pixels += pixelsOf(picture);
  // Once for the whole sum and before the entries exist: makeRoom() adds what is held already, so
  // entries made earlier would be counted twice.
  makeRoom(pixels);
  for (const Texture* picture : fresh) {
    Entry& entry = entries_[picture];
    entry.lastUse = paints_;
    startDecoding(*picture, entry);
  }
}

void ImageCache::prepare(const DrawList& list) {
  request({&list});
  for (const DrawCommand& command : list) {
    const auto* frame = std::get_if<SpriteFrame>(&command.look);
    // A picture drawn twice in the list is finished on the first pass; get() leaves its future
    // invalid, so the second pass returns at once.
    if (frame != nullptr) finishDecoding(*frame->texture, entries_.at(frame->texture));
  }
}

// The decoder writes straight into the texture's memory, so that no second copy of the pixels is
// made and the main thread does not copy them.
void ImageCache::startDecoding(const Texture& picture, Entry& entry) {
  if (picture.missing) {
    entry.image = standIn(picture);
    return;
  }
  const int width = static_cast<int>(picture.size.width);
  const int height = static_cast<int>(picture.size.height);
  entry.image.size = picture.size;
  entry.image.serial = ++serials_;
  entry.image.texture.reset(
      SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STREAMING, width, height));
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(entry.image.texture.get(), nullptr, &pixels, &pitch) != 0) return;
  // The task holds a reference to the picture and a raw pointer into the locked texture, so both
  // must last until it ends; the entry's destructor waits for that.
  entry.decoding =
      decoders_.submit([&picture, pixels, pitch] { return decode(picture, pixels, pitch); });
}

void ImageCache::finishDecoding(const Texture& picture, Entry& entry) {
  if (!entry.decoding.valid()) return;
  const Decoded decoded = entry.decoding.get();
  SDL_UnlockTexture(entry.image.texture.get());
  if (decoded == Decoded::Broken) {
    entry.image = standIn(picture);
    return;
  }
  entry.image.opaque = decoded == Decoded::Opaque;
  SDL_SetTextureScaleMode(entry.image.texture.get(), SDL_ScaleModeLinear);
}

// A PNG goes straight into the texture, so that no copy of it is made at all.
ImageCache::Decoded ImageCache::decode(const Texture& picture, void* pixels, int pitch) {
  // The pitch counts bytes and the stride pixels of four bytes: a pitch of 1040 gives a stride of
  // 260.
  const PixelRows rows{.first = static_cast<std::uint32_t*>(pixels),
                       .width = static_cast<int>(picture.size.width),
                       .height = static_cast<int>(picture.size.height),
                       .stride = static_cast<std::size_t>(pitch) / sizeof(std::uint32_t)};
  if (const std::optional<bool> hasAlpha = readPng(picture.file, rows)) {
    // A file with an alpha channel may still have no see-through pixel, so its pixels are checked
    // too; an opaque picture can be painted without blending.
    const bool opaque = !*hasAlpha || backend::opaque(rows);
    if (!opaque) bleedEdges(rows);
    return opaque ? Decoded::Opaque : Decoded::Translucent;
  }
  const std::optional<Bitmap> bitmap = Bitmap::load(picture.file);
  // A file that has changed since its header was read does not fit its texture.
  if (!bitmap || Size{static_cast<double>(bitmap->width()),
                      static_cast<double>(bitmap->height())} != picture.size)
    return Decoded::Broken;
  const bool opaque = bitmap->opaque();
  if (!opaque) bitmap->bleedEdges();
  const SDL_Surface& from = *bitmap->surface();
  SDL_ConvertPixels(from.w, from.h, from.format->format, from.pixels, from.pitch, kFormat, pixels,
                    pitch);
  return opaque ? Decoded::Opaque : Decoded::Translucent;
}

const Image& ImageCache::of(const std::shared_ptr<const TextBlock>& text) {
  // The entry is made first and filled only if it is new. makeRoom() is not called here, so new
  // texts may exceed the budget until the next trim().
  const auto [entry, isNew] = entries_.try_emplace(text.get());
  if (isNew) {
    const TypesetText typeset = typesetter_.typeset(*text);
    ++textsLaidOut_;
    entry->second.image = upload(*typeset.bitmap.surface(), typeset.bitmap.opaque());
    entry->second.text = text;
    entry->second.image.offset = typeset.offset;
  }
  entry->second.lastUse = paints_;
  return entry->second.image;
}

// The log names a picture once, as insert() succeeds only the first time. The image has its own
// size of 64 by 64, not the picture's, hence the placeholder mark.
Image ImageCache::standIn(const Texture& picture) {
  // One whose header could not be read has been reported already.
  if (!picture.missing && broken_.insert(&picture).second) {
    log::problem("the picture {} is missing or broken", picture.file.string());
  }
  const Bitmap chequers = chequerboard();
  Image image = upload(*chequers.surface(), true);
  image.placeholder = true;
  return image;
}

Image ImageCache::upload(const SDL_Surface& from, bool opaque) {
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
          .opaque = opaque,
          .serial = ++serials_};
}

namespace {

double pixelsOf(const Image& image) { return image.size.width * image.size.height; }

}  // namespace

double ImageCache::pixels() const {
  double pixels = 0;
  for (const auto& [key, entry] : entries_) pixels += pixelsOf(entry.image);
  return pixels;
}

// The clock moves on last: makeRoom() must still see the images of the frame just painted as
// current and spare them.
void ImageCache::trim() {
  // A text that only the cache still holds can never be drawn again.
  std::erase_if(entries_, [](const auto& entry) { return entry.second.text.use_count() == 1; });

  makeRoom(0);
  ++paints_;
}

// Counts what is held and what is wanted together. With 4,000,000 pixels held and 500,000 wanted,
// the sum passes the budget of 4,194,304; dropping one old picture of 800 by 450 leaves 4,140,000,
// which fits.
void ImageCache::makeRoom(double pixels) {
  pixels += this->pixels();
  while (pixels > kPixelBudget) {
    const auto oldest = std::ranges::min_element(
        entries_, {}, [](const auto& entry) { return entry.second.lastUse; });
    // Once the oldest entry carries the current stamp, so do all the others, and the budget is
    // exceeded rather than a shown image lost.
    if (oldest == entries_.end() || oldest->second.lastUse == paints_) break;
    pixels -= pixelsOf(oldest->second.image);
    entries_.erase(oldest);
  }
}

}  // namespace engine::backend
