// Colour emoji as outlined icons. The font holds bitmaps, which SVG text cannot stroke.
#pragma once

#include <string>

namespace art {

// An SVG <image> of the glyph, `size` across and centred on the origin. `ink` is "#RRGGBB".
std::string emojiImage(const std::string& glyph, double size, double outline,
                       const std::string& ink);

}  // namespace art
