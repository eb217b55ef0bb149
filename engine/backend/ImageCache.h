// The renderer's textures: made when a picture or a text is first drawn, and dropped again when
// they have gone unused and room is short.
#pragma once

#include <cstdint>
#include <future>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/DrawList.h"
#include "engine/backend/Sdl.h"
#include "engine/backend/Typesetter.h"
#include "engine/backend/WorkerPool.h"

namespace engine::backend {

struct Image {
  TextureHandle texture;
  Size size;
  bool opaque = false;
  // Stands in for a picture that could not be read.
  bool placeholder = false;
  // For a text: see TypesetText.
  Vec2 offset;
  // Never the same for two images, as an address may be.
  std::uint64_t serial = 0;
};

class ImageCache {
 public:
  // However many pictures a frame brings, this many threads decode them.
  static constexpr int kDecoders = 4;
  // 16 MiB, however long the game runs: the main screen's pictures take 13, and the rest of the
  // room keeps most of the last window. A screen is always kept whole, even one that needs more.
  static constexpr double kPixelBudget = 4 * 1024 * 1024;

  explicit ImageCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Starts decoding the pictures of the lists that are not at hand yet, so that other work can go
  // on meanwhile. Pictures that none of them shows make room for them first.
  void request(std::initializer_list<const DrawList*> lists);
  // Starts decoding the pictures that are not at hand yet, after whatever is decoding already.
  // They count as shown until the next call, so that none of them makes room for another.
  void decodeAhead(const std::vector<const Texture*>& pictures);
  // Requests, then waits for the pictures of the list and hands them to the renderer.
  void prepare(const DrawList& list);
  // Only for the pictures of a list that has been prepared.
  const Image& of(const Texture* picture) const { return entries_.at(picture).image; }
  const Image& of(const std::shared_ptr<const TextBlock>& text);
  // Call after each painted frame. Images used since the last call are always kept.
  void trim();
  void clear() {
    entries_.clear();
    ahead_.clear();
  }
  // Of all the textures held.
  double pixels() const;
  // How many texts have been laid out since the cache was made.
  int textsLaidOut() const { return textsLaidOut_; }

 private:
  enum class Decoded { Broken, Translucent, Opaque };

  struct Entry {
    Entry() = default;
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    // A decoder may still be writing into the texture.
    ~Entry() {
      if (decoding.valid()) decoding.wait();
    }

    Image image;
    // While it runs, the picture's texture is locked and a decoder fills it.
    std::future<Decoded> decoding;
    // Held so that no other text gets its address while the entry lives.
    std::shared_ptr<const TextBlock> text;
    std::uint64_t lastUse = 0;
  };

  // The largest go first, so that no thread is left with a large one at the end.
  void start(const std::vector<const Texture*>& pictures);
  static Decoded decode(const Texture& picture, void* pixels, int pitch);
  void startDecoding(const Texture& picture, Entry& entry);
  void finishDecoding(const Texture& picture, Entry& entry);
  Image standIn(const Texture& picture);
  Image upload(const SDL_Surface& from, bool opaque);
  // Drops the images that have gone unused longest until `pixels` more fit in the budget.
  void makeRoom(double pixels);

  SDL_Renderer* renderer_;
  Typesetter typesetter_;
  std::unordered_map<const void*, Entry> entries_;
  std::set<const Texture*> broken_;
  std::vector<const Texture*> ahead_;
  std::uint64_t paints_ = 0;
  std::uint64_t serials_ = 0;
  int textsLaidOut_ = 0;
  // Last, so that its threads stop before anything else of the cache goes.
  WorkerPool decoders_{kDecoders};
};

}  // namespace engine::backend
