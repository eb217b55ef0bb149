// The settings on disk: one SQLite table of keys and values.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/Settings.h"

namespace engine::backend {

// Creates the file if need be, and holds it against other copies of the program. A file that is
// not a usable database is set aside under a new name. Throws std::runtime_error, with a line for
// the player, if the file is in use or cannot be opened.
std::unique_ptr<SettingsFile> openSettingsFile(const std::filesystem::path& path);

}  // namespace engine::backend
