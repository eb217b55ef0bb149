/*
 * Shows frames in an SDL window and turns SDL's events into the engine's input. Frames go to the
 * painter's canvas, which is presented only if it has changed or the window has lost its picture.
 * The flag for that loss links the two halves: events and size changes raise it, and the next
 * frame shown clears it. Polling for input also handles resizing and lost textures, so it has to
 * go on even when no input is expected.
 */
#include "engine/backend/Window.h"

#include <optional>
#include <utility>

#include "engine/backend/Painter.h"
#include "engine/backend/Screen.h"

namespace engine::backend {
namespace {

using Kind = InputEvent::Kind;

class Window final : public View {
 public:
  Window(const std::string& name, const ContextAttributes& attributes)
      : View(name), screen_(name, attributes), painter_(screen_.renderer()) {
    // The screen creates its window hidden, so it appears only now that a renderer is settled.
    SDL_ShowWindow(screen_.window());
    SDL_PumpEvents();
    // What the window went through while a renderer was being chosen is no pause.
    SDL_FlushEvent(SDL_WINDOWEVENT);
    // The flush may have dropped news of the size as well, so it is asked for directly.
    noteSize();
  }

  void setFrameSize(Size size) override {
    if (size == frameSize()) return;
    SDL_SetWindowSize(screen_.window(), static_cast<int>(size.width),
                      static_cast<int>(size.height));
    // Reads the size back, since the window need not have been given the one requested.
    noteSize();
  }

  std::vector<InputEvent> takeInput() override {
    std::vector<InputEvent> input;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      if (const std::optional<InputEvent> translated = translate(event))
        input.push_back(*translated);
    }
    return input;
  }

  void waitForInput(std::chrono::milliseconds longest) override {
    // Given no event to fill in, SDL leaves the one it finds in the queue for takeInput().
    SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
  }

  bool showsFrames() const override { return true; }

  void show(Frame&& frame) override {
    const bool changed = painter_.paint(std::move(frame));
    // The exchange comes first so that the flag is cleared even when the frame has changed. An
    // uncovered window with an unchanged frame gets the same canvas again.
    if (!std::exchange(uncovered_, false) && !changed) return;
    painter_.copyToOutput();
    SDL_RenderPresent(screen_.renderer());
  }

 private:
  // SDL reports the first finger as the left mouse button.
  std::optional<InputEvent> translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN: return click(Kind::Press, event.button);
      case SDL_MOUSEBUTTONUP: return click(Kind::Release, event.button);
      case SDL_MOUSEMOTION: return at(Kind::Move, event.motion.x, event.motion.y);
      case SDL_KEYUP: return keyReleased(event.key.keysym.sym);
      case SDL_WINDOWEVENT: return translate(event.window);
      case SDL_APP_WILLENTERBACKGROUND: return InputEvent{Kind::Pause};
      case SDL_APP_DIDENTERFOREGROUND: return InputEvent{Kind::Resume};
      case SDL_QUIT: return InputEvent{Kind::Quit};
      case SDL_RENDER_TARGETS_RESET:
      // Handled here and not passed on: the game sees no input for it.
      case SDL_RENDER_DEVICE_RESET: painter_.startOver(); return std::nullopt;
      default: return std::nullopt;
    }
  }

  std::optional<InputEvent> translate(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_HIDDEN:
      case SDL_WINDOWEVENT_MINIMIZED: return InputEvent{Kind::Pause};
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_MAXIMIZED:
      // Coming back resumes the game and also has the next frame presented, even if it equals the
      // last.
      case SDL_WINDOWEVENT_RESTORED: uncovered_ = true; return InputEvent{Kind::Resume};
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: noteSize(); return std::nullopt;
      default: return std::nullopt;
    }
  }

  InputEvent at(Kind kind, double x, double y) const { return {kind, toDesign({x, y})}; }

  std::optional<InputEvent> click(Kind kind, const SDL_MouseButtonEvent& event) const {
    if (event.button != SDL_BUTTON_LEFT) return std::nullopt;
    return at(kind, event.x, event.y);
  }

  static InputEvent keyReleased(SDL_Keycode code) {
    const bool back = code == SDLK_ESCAPE || code == SDLK_AC_BACK;
    return {.kind = Kind::KeyReleased, .key = back ? Key::Back : Key::Other};
  }

  void noteSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(screen_.window(), &width, &height);
    // The base class's version, as the override would ask for another resize.
    View::setFrameSize({static_cast<double>(width), static_cast<double>(height)});
    uncovered_ = true;
  }

  // Before the painter, which uses its renderer: members are destroyed in reverse, so the
  // painter's textures go while the renderer still exists.
  Screen screen_;
  Painter painter_;
  // The window has lost what it showed, whether or not the frame has changed.
  bool uncovered_ = true;
};

}  // namespace

std::unique_ptr<View> openWindow(const std::string& name, const ContextAttributes& attributes) {
  return std::make_unique<Window>(name, attributes);
}

}  // namespace engine::backend
