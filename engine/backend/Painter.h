// Paints frames onto a canvas of the design size, with any SDL renderer.
#pragma once

#include <optional>

#include "engine/DrawList.h"
#include "engine/backend/ImageCache.h"
#include "engine/backend/Sdl.h"

namespace engine::backend {

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);

  // Answers false, having done nothing, if the canvas already shows this frame.
  bool paint(Frame frame);
  // Stretches the canvas over the renderer's own output.
  void copyToOutput();
  // For when the renderer has lost its textures.
  void startOver();

 private:
  TextureHandle createCanvas() const;
  void paintScene(SDL_Texture* canvas, const DrawList& list, Color clearColor);
  void paintTransition(const Frame& frame, const Collage& collage);
  void clear(SDL_Texture* canvas, Color color);

  void draw(const SpriteFrame& frame, const DrawCommand& command);
  void draw(const std::shared_ptr<const TextBlock>& text, const DrawCommand& command);
  void draw(Color color, const DrawCommand& command);
  void draw(const Patch& patch);
  void copy(const Image& image, const Rect& source, const Rect& area, const DrawCommand& command);

  SDL_Renderer* renderer_;
  ImageCache images_;
  TextureHandle canvas_;
  std::optional<Frame> painted_;
  // The two scenes, only while a transition plays.
  TextureHandle outgoing_;
  TextureHandle incoming_;
};

}  // namespace engine::backend
