// Opens a window with the renderer that suits this machine.
#pragma once

#include <string>

#include "engine/View.h"
#include "engine/backend/Sdl.h"

namespace engine::backend {

// The GPU where there is one, SDL's software renderer where GL would only be emulated, and in any
// case what SDL_RENDER_DRIVER asks for.
class Screen {
 public:
  // Throws std::runtime_error if there is no display.
  Screen(const std::string& title, const ContextAttributes& attributes);

  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }

 private:
  bool open(const std::string& title, Uint32 rendererFlags);

  Subsystem video_;
  WindowHandle window_;
  RendererHandle renderer_;
};

}  // namespace engine::backend
