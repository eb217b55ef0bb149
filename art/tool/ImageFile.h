// Renders an SVG document to a PNG or JPEG file.
#pragma once

#include <filesystem>
#include <string>

namespace art {

// The file's extension, .png or .jpg, chooses the format.
void writeImage(const std::filesystem::path& file, const std::string& svg, int width, int height);

}  // namespace art
