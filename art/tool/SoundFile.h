// Writes the synthesiser's samples as Ogg Vorbis.
#pragma once

#include <filesystem>
#include <vector>

namespace art {

// The same samples always give the same bytes.
void writeSound(const std::filesystem::path& file, const std::vector<float>& samples);

}  // namespace art
