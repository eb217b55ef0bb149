/*
 * Start-up helpers for programs on the desktop: finding assets, setting process-wide behaviour and
 * parsing arguments.
 */
#include "desktop/Program.h"

#include <malloc.h>

#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <csignal>

#include "engine/Log.h"

std::filesystem::path assetsBesideProgram() {
  std::error_code ignored;
  // If the link cannot be read, the path is empty and the result is a relative "assets".
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

void surviveFailedWrites() {
  // With these signals ignored, a failed write returns an error instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

void shareOneHeap() {
#ifdef M_ARENA_MAX
  mallopt(M_ARENA_MAX, 1);
#endif
}

// An empty result means carry on; otherwise it is the exit code, also after a request for help.
std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv) {
  constexpr int kBadUsage = 2;
  engine::log::setSink(engine::log::terminal(app.get_name(), "LUSTRANCE_DEBUG"));
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    engine::log::problem("{} (see --help)", error.what());
    return kBadUsage;
  }
  return std::nullopt;
}
