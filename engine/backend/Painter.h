// Paints frames onto a canvas of the design size, with any SDL renderer.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <tuple>

#include "engine/DrawList.h"
#include "engine/backend/ImageCache.h"
#include "engine/backend/Sdl.h"

namespace engine::backend {

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);

  // Repaints only where the frame differs from the last, and answers whether it did at all.
  bool paint(Frame frame);
  // Stretches the canvas over the renderer's own output.
  void copyToOutput();
  // For when the renderer has lost its textures.
  void startOver();
  const ImageCache& images() const { return images_; }

 private:
  TextureHandle createCanvas() const;
  Rect areaOf(const DrawCommand& command);
  Rect reachOf(const DrawCommand& command);
  Rect damageBetween(std::span<const DrawCommand> before, std::span<const DrawCommand> after);

  void paintScene(SDL_Texture* canvas, const DrawList& list, Color clearColor,
                  const Rect& damage = Rect::of(kScreen));
  void paintTransition(const Frame& frame, const Collage& collage);
  void clear(SDL_Texture* canvas, Color color, const Rect& area);

  void draw(const SpriteFrame& frame, const DrawCommand& command);
  void draw(const std::shared_ptr<const TextBlock>& text, const DrawCommand& command);
  void draw(Color color, const DrawCommand& command);
  void draw(const Patch& patch);
  void copy(const Image& image, const Rect& source, const DrawCommand& command);
  // The part `from` of an image, scaled to the size of `to`: made when first needed.
  SDL_Texture* scaledCopy(const Image& image, const SDL_Rect& from, const SDL_Rect& to);

  // An image's serial, its part and the size it is scaled to.
  using ScaledKey = std::tuple<std::uint64_t, int, int, int, int, int, int>;
  struct Scaled {
    TextureHandle texture;
    std::uint64_t lastUse = 0;
  };

  SDL_Renderer* renderer_;
  ImageCache images_;
  TextureHandle canvas_;
  std::optional<Frame> painted_;
  // The painted frame names pictures to decode ahead that the cache has not been given yet.
  bool aheadChanged_ = false;
  // The two scenes of a transition, given up when it ends.
  TextureHandle outgoing_;
  TextureHandle incoming_;
  std::map<ScaledKey, Scaled> scaled_;
  std::uint64_t paints_ = 0;
};

}  // namespace engine::backend
