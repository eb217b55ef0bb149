// SDL's handles and subsystems, owned.
#pragma once

#include <SDL.h>

#include "engine/backend/Handle.h"

namespace engine::backend {

using WindowHandle = Handle<SDL_Window, SDL_DestroyWindow>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;

// Keeps one SDL subsystem running for as long as it lives. SDL counts the starts, so only a
// successful one is paired with a quit, and a copy would quit twice.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag) {
    // Signals belong to whoever hosts the engine.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A failure is not thrown but kept for started(), which the owner has to ask.
    started_ = SDL_InitSubSystem(flag) == 0;
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    if (started_) SDL_QuitSubSystem(flag_);
  }

  bool started() const { return started_; }

 private:
  Uint32 flag_;
  bool started_ = false;
};

}  // namespace engine::backend
