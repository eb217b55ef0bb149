// The real engine with no display or sound device, on a virtual clock, and a finger to play with.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/Camera.h"
#include "tests/harness/Recorder.h"

// Something that the player can see.
struct Seen {
  const engine::Node* node = nullptr;
  // "sprite", "label", "item", "button" or "colour".
  std::string kind;
  // On screen, cut to its scroll view.
  engine::Rect box;
  std::string picture;
  engine::Rect crop;
  std::string text;
};

class Harness {
 public:
  static constexpr double kFrame = 1.0 / 60;

  struct Options {
    std::filesystem::path save;
    std::filesystem::path assets;
    // The wall clock at the start.
    std::time_t clock = 0;
    engine::Host* host = nullptr;
    engine::Platform::ViewFactory createView = [](const std::string& name, const auto& /*bits*/) {
      return std::make_unique<engine::View>(name);
    };
    // What the real frame loop, Engine::run, goes by; real time if left empty.
    decltype(engine::Platform::steadyClock) steadyClock;
    decltype(engine::Platform::sleepUntil) sleepUntil;
  };

  // Nothing is launched yet.
  explicit Harness(const Options& options);

  engine::Engine& engine() { return engine_; }
  Record& record() { return record_; }
  bool ended() { return engine_.director().ended(); }

  void frame();
  void wait(double seconds);
  // Each of these is followed by one frame.
  void press(engine::Vec2 at) { send({engine::InputEvent::Kind::Press, at}); }
  void move(engine::Vec2 to) { send({engine::InputEvent::Kind::Move, to}); }
  void release(engine::Vec2 at) { send({engine::InputEvent::Kind::Release, at}); }
  void key(engine::Key key) { send({.kind = engine::InputEvent::Kind::KeyReleased, .key = key}); }

  void tap(engine::Vec2 at);
  void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
  void back() { key(engine::Key::Back); }
  // Takes no time.
  void setPaused(bool paused);

  // In draw order.
  std::vector<Seen> view();
  engine::backend::Camera& camera();
  const engine::backend::Bitmap& shoot() { return camera().shoot(engine_.director().compose()); }

  // Called after every frame.
  std::function<void()> afterFrame;

 private:
  engine::Platform platformFor(const Options& options);
  void send(const engine::InputEvent& event);

  Record record_;
  RecordingHost host_;
  long long frames_ = 0;
  engine::Engine engine_;
  std::optional<engine::backend::Camera> camera_;
};
