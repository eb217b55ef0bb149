/*
 * Paints frames into a bitmap in memory through SDL's software renderer. A frame that paint()
 * turns down leaves the film as it was.
 */
#include "engine/backend/Camera.h"

#include "engine/backend/Painter.h"

namespace engine::backend {

struct Camera::Lens {
  explicit Lens(const Bitmap& film)
      : renderer(SDL_CreateSoftwareRenderer(film.surface())), painter(renderer.get()) {}

  RendererHandle renderer;
  Painter painter;
};

// The lens draws straight into the film's surface, so the film must exist first.
Camera::Camera()
    : film_(static_cast<int>(kScreen.width), static_cast<int>(kScreen.height)),
      lens_(std::make_unique<Lens>(film_)) {}

Camera::~Camera() = default;

const Bitmap& Camera::shoot(Frame frame) {
  if (lens_->painter.paint(std::move(frame))) {
    ++framesPainted_;
    lens_->painter.copyToOutput();
    // SDL may hold drawing commands back; this gets them into the film.
    SDL_RenderFlush(lens_->renderer.get());
  }
  return film_;
}

double Camera::pixelsHeld() const { return lens_->painter.images().pixels(); }

int Camera::textsLaidOut() const { return lens_->painter.images().textsLaidOut(); }

double Camera::pixelBudget() { return ImageCache::kPixelBudget; }

}  // namespace engine::backend
