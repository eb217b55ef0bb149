// The audio player on a real sound device.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/Audio.h"

namespace engine::backend {

// Opens the device, when it is first needed, and decodes files on a thread of its own, so that no
// frame waits for either.
std::unique_ptr<Audio> openMixer(const std::filesystem::path& assets);

}  // namespace engine::backend
