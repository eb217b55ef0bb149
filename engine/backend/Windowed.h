// The engine as players run it: in a window, with sound and a save on disk.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/Engine.h"

namespace engine::backend {

struct Locations {
  std::filesystem::path save;
  std::filesystem::path assets;
};

// Throws std::runtime_error unless it is a folder with Image/ and Sound/ in it.
void requireAssets(const std::filesystem::path& assets);

// Runs the registered application to its end, or until `interrupted` answers true. Whatever goes
// wrong is logged; the answer is whether all went well and everything was saved.
bool runWindowed(const Locations& locations, Host& host, const std::function<bool()>& interrupted);

}  // namespace engine::backend
