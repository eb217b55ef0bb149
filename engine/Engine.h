// The engine: its services, and the one frame that the window, the tests and the tools all run.
#pragma once

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Host.h"
#include "engine/Settings.h"
#include "engine/Texture.h"

namespace engine {

// Everything that differs between one way of running the engine and another.
struct Platform {
  using ViewFactory =
      std::function<std::unique_ptr<View>(const std::string& name, const ContextAttributes&)>;

  std::filesystem::path assets;
  std::unique_ptr<SettingsFile> settingsFile;
  std::unique_ptr<Audio> audio;
  Host* host = nullptr;
  ViewFactory createView;
  std::function<std::time_t()> wallClock = [] { return std::time(nullptr); };
  // What the frame loop paces itself by.
  std::function<std::chrono::steady_clock::time_point()> steadyClock = [] {
    return std::chrono::steady_clock::now();
  };
  std::function<void(std::chrono::steady_clock::time_point)> sleepUntil =
      [](std::chrono::steady_clock::time_point due) { std::this_thread::sleep_until(due); };
  TextureCache::MissingListener onMissingPicture;
};

// There is one at a time, and the thread that makes it is the main thread.
class Engine {
 public:
  explicit Engine(Platform platform);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& current();

  // Starts the registered application. Throws if that leaves no scene to run.
  void launch();
  // Queues an event for the next frame, as if the view had reported it.
  void send(const InputEvent& event) { input_.push_back(event); }
  void frame(double seconds);
  // Runs frames in real time until the engine ends or `interrupted` answers true.
  void run(const std::function<bool()>& interrupted);
  // Lets the running scene leave, and answers whether all settings reached the disk.
  bool finish();

  Director& director() { return director_; }
  Settings& settings() { return settings_; }
  TextureCache& textures() { return textures_; }
  const Platform& platform() const { return platform_; }
  std::unique_ptr<View> createView(const std::string& name) const;

 private:
  void handle(const InputEvent& event);
  void setPaused(bool paused);

  Platform platform_;
  Settings settings_;
  TextureCache textures_;
  Director director_;
  ContextAttributes contextAttributes_;
  std::vector<InputEvent> input_;
  bool paused_ = false;
};

// The services of the current engine.
inline Director& director() { return Engine::current().director(); }
inline Settings& settings() { return Engine::current().settings(); }
inline TextureCache& textures() { return Engine::current().textures(); }
inline Audio& audio() { return *Engine::current().platform().audio; }

void callHost(const std::string& method, const std::vector<std::string>& arguments = {});

// The process-wide random numbers, seeded with the second that the wall clock shows.
void reseedRandom();
// From 0 to limit - 1, and 0 for a limit below 1. Each call takes one draw, whatever the limit.
int randomBelow(int limit);

}  // namespace engine
