#include "engine/backend/Camera.h"

#include "engine/backend/Painter.h"

namespace engine::backend {

struct Camera::Parts {
  explicit Parts(Bitmap& film)
      : surface(SDL_CreateRGBSurfaceWithFormatFrom(film.pixels.data(), film.width, film.height, 32,
                                                   film.pitch(), kPixelFormat)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())),
        painter(renderer.get()) {}

  SurfaceHandle surface;
  RendererHandle renderer;
  Painter painter;
};

Camera::Camera()
    : film_(static_cast<int>(kScreen.width), static_cast<int>(kScreen.height)),
      parts_(std::make_unique<Parts>(film_)) {}

Camera::~Camera() = default;

const Bitmap& Camera::shoot(Frame frame) {
  if (parts_->painter.paint(std::move(frame))) {
    ++framesPainted_;
    parts_->painter.copyToOutput();
    SDL_RenderFlush(parts_->renderer.get());
  }
  return film_;
}

}  // namespace engine::backend
