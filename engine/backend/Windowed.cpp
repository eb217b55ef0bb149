#include "engine/backend/Windowed.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/backend/Mixer.h"
#include "engine/backend/SqliteFile.h"
#include "engine/backend/Window.h"

namespace engine::backend {

namespace {

thread_local Engine* engineOfThisThread = nullptr;

// When the display is lost, Xlib exits from inside whichever call noticed it. That is always
// between two steps of a frame, where the running screen can still leave and save.
class FinishOnExit {
 public:
  explicit FinishOnExit(Engine& engine) {
    [[maybe_unused]] static const int kRegistered = std::atexit([] {
      if (engineOfThisThread != nullptr) engineOfThisThread->finish();
    });
    engineOfThisThread = &engine;
  }
  FinishOnExit(const FinishOnExit&) = delete;
  FinishOnExit& operator=(const FinishOnExit&) = delete;
  ~FinishOnExit() { engineOfThisThread = nullptr; }
};

Platform windowedPlatform(const Locations& locations, Host& host) {
  requireAssets(locations.assets);
  return {.assets = locations.assets,
          .settingsFile = openSettingsFile(locations.save),
          .audio = openMixer(locations.assets),
          .host = &host,
          .createView = openWindow};
}

}  // namespace

void requireAssets(const std::filesystem::path& assets) {
  std::error_code ignored;
  if (!std::filesystem::is_directory(assets, ignored)) {
    throw std::runtime_error(fmt::format("there is no assets folder at {}", assets.string()));
  }
  for (const char* const part : {"Image", "Sound"}) {
    if (!std::filesystem::is_directory(assets / part, ignored)) {
      throw std::runtime_error(
          fmt::format("the assets folder {} has no {}/ in it", assets.string(), part));
    }
  }
}

bool runWindowed(const Locations& locations, Host& host, const std::function<bool()>& interrupted) {
  std::optional<Engine> engine;
  bool wentWell = true;
  try {
    engine.emplace(windowedPlatform(locations, host));
    engine->launch();
    const FinishOnExit lastResort(*engine);
    engine->run(interrupted);
  } catch (const std::exception& error) {
    log::problem("{}", error.what());
    wentWell = false;
  }
  // Also after an error, so that the running screen still saves.
  return engine && engine->finish() && wentWell;
}

}  // namespace engine::backend
