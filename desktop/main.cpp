// The game on the desktop.

#include <atomic>
#include <csignal>
#include <cstdlib>

#include "Classes/App/GameApplication.h"
#include "desktop/DesktopActivity.h"
#include "desktop/Program.h"
#include "engine/backend/Windowed.h"

namespace {

// A signal handler may do very little, so it only sets this atomic flag, and the callback handed
// to `runWindowed` reads it in ordinary code.
std::atomic<bool> interrupted = false;

// `XDG_DATA_HOME` counts only when it is absolute; unset, empty or relative, it gives way to the
// home folder. With `HOME` as /home/me that makes /home/me/.local/share/lustrance/save.db.
std::filesystem::path defaultSave() {
  const auto variable = [](const char* name) {
    const char* const value = std::getenv(name);
    return std::filesystem::path(value != nullptr ? value : "");
  };
  std::filesystem::path data = variable("XDG_DATA_HOME");
  if (!data.is_absolute()) data = variable("HOME") / ".local/share";
  return data / "lustrance/save.db";
}

// The game ends in order, and so saves, however it is told to stop.
void endInOrderOnSignals() {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
    std::signal(number, [](int /*number*/) { interrupted = true; });
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string save = defaultSave();
  std::string assets = assetsBesideProgram();
  CLI::App app("An idle clicker: tap, earn, and climb from a birdcage to a time machine.",
               "lustrance");
  app.set_version_flag("--version", "lustrance " LUSTRANCE_VERSION);
  app.add_option("--save", save, "The save")->type_name("FILE")->capture_default_str();
  app.add_option("--assets", assets, "The folder that holds Image/ and Sound/")
      ->type_name("DIR")
      ->capture_default_str();
  app.footer("Set LUSTRANCE_DEBUG to see debug lines.");
  // The options are bound to `save` and `assets`, so parsing writes over the defaults in place.
  // Both must be read after this, not before.
  if (const std::optional<int> exitCode = parseCommandLine(app, argc, argv)) return *exitCode;

  endInOrderOnSignals();
  surviveFailedWrites();
  shareOneHeap();
  // Not named again here: `Engine::launch` asks `Application::current()` for the application and
  // throws if there is none.
  GameApplication application;
  DesktopActivity activity;
  const bool wentWell =
      engine::backend::runWindowed({save, assets}, activity, [] { return interrupted.load(); });
  return wentWell ? EXIT_SUCCESS : EXIT_FAILURE;
}
