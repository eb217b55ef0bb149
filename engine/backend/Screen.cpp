#include "engine/backend/Screen.h"

#include <SDL_opengl.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace engine::backend {
namespace {

bool isSet(const char* variable) {
  const char* const value = SDL_getenv(variable);
  return value != nullptr && *value != '\0';
}

// Left to itself and without a display, SDL falls back silently on a driver that shows nothing.
Subsystem startVideo() {
  if (!isSet("SDL_VIDEODRIVER")) {
    // Looking for Wayland where there can be none makes its library complain.
    const char* const drivers = isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
  }
  return Subsystem(SDL_INIT_VIDEO);
}

// Only to find out that GL is emulated would cost a large part of a second and of the memory.
bool mayHaveGpu() {
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                             [](const char* device) {
                               std::error_code ignored;
                               return std::filesystem::exists(device, ignored);
                             });
}

bool glIsEmulated() {
  const auto getString =
      reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr || SDL_GL_GetCurrentContext() == nullptr) return false;
  const auto* const text = reinterpret_cast<const char*>(getString(GL_RENDERER));
  const std::string_view name = text != nullptr ? text : "";
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                             [name](const char* word) { return name.find(word) != name.npos; });
}

void requestContext(const ContextAttributes& bits) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

}  // namespace

Screen::Screen(const std::string& title, const ContextAttributes& attributes)
    : video_(startVideo()) {
  if (!video_.started()) {
    throw std::runtime_error("there is no display to open a window on");
  }
  // An idle game is left running: the desktop may go on compositing, and the screen may sleep.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_EnableScreenSaver();
  // Nothing is typed, and an input method would keep the Escape key for itself.
  SDL_StopTextInput();
  requestContext(attributes);

  const char* const hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const std::string_view asked = hint != nullptr ? hint : "";
  if (asked.empty() ? mayHaveGpu() : asked != "software") {
    if (open(title, SDL_RENDERER_ACCELERATED) && !(asked.empty() && glIsEmulated())) return;
  }
  // Otherwise SDL would show the software renderer's pixels through emulated GL after all.
  // Wayland has no other way to show them.
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "wayland") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!open(title, SDL_RENDERER_SOFTWARE)) {
    throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
  }
}

bool Screen::open(const std::string& title, Uint32 rendererFlags) {
  renderer_.reset();
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(kScreen.width), static_cast<int>(kScreen.height),
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
  if (!window_) return false;
  renderer_.reset(SDL_CreateRenderer(window(), -1, rendererFlags | SDL_RENDERER_TARGETTEXTURE));
  return renderer_ != nullptr;
}

}  // namespace engine::backend
