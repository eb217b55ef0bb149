/*
 * Draws a glyph as a bitmap and wraps it as a PNG data URI in an SVG image element. The glyph is
 * drawn once on its own canvas, which then serves both as the stencil for the outline and as the
 * picture painted over it. All drawing is done in the font's own pixels, and only the element's
 * width and height bring the result to the requested size.
 */
#include "art/tool/Emoji.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "art/tool/Canvas.h"

namespace art {
namespace {

// At this font size the bitmaps are drawn unscaled, and their art is this many pixels across.
constexpr const char* kFont = "Noto Color Emoji 109px";
constexpr int kGlyphSize = 124;
constexpr int kMargin = 10;

Canvas drawGlyph(const std::string& glyph, int side) {
  Canvas canvas(side, side);
  const Handle<PangoLayout, g_object_unref> layout{pango_cairo_create_layout(canvas.pen())};
  const Handle<PangoFontDescription, pango_font_description_free> font{
      pango_font_description_from_string(kFont)};
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_text(layout.get(), glyph.c_str(), -1);
  if (glyph.empty() || pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
    throw std::runtime_error(fmt::format("no glyph for \"{}\" in {}", glyph, kFont));
  }
  PangoRectangle box;
  // The ink box starts at box.x from the text origin, so that offset is taken off to centre the
  // visible pixels rather than the origin.
  pango_layout_get_pixel_extents(layout.get(), &box, nullptr);
  // On whole pixels, which keeps the glyph's bitmap sharp.
  const int left = (side - box.width) / 2 - box.x;
  const int top = (side - box.height) / 2 - box.y;
  cairo_move_to(canvas.pen(), left, top);
  pango_cairo_show_layout(canvas.pen(), layout.get());
  return canvas;
}

// Stamps the glyph's silhouette all round a circle.
void drawOutline(const Canvas& canvas, const Canvas& glyph, double radius, const std::string& ink) {
  constexpr int kStamps = 24;
  PangoColor colour{};
  pango_color_parse(&colour, ink.c_str());
  cairo_set_source_rgb(canvas.pen(), colour.red / 65535.0, colour.green / 65535.0,
                       colour.blue / 65535.0);
  for (int stamp = 0; stamp < kStamps; ++stamp) {
    const double angle = 2 * std::numbers::pi * stamp / kStamps;
    // The mask paints the ink colour through the glyph's alpha, so its own colours do not show.
    // Both canvases have the same side, so the offset is simply the shift from the centred
    // position.
    cairo_mask_surface(canvas.pen(), glyph.surface(), radius * std::cos(angle),
                       radius * std::sin(angle));
  }
}

std::string toBase64Png(const Canvas& canvas) {
  std::vector<unsigned char> png;
  const auto append = [](void* target, const unsigned char* data, unsigned length) {
    auto& bytes = *static_cast<std::vector<unsigned char>*>(target);
    bytes.insert(bytes.end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  Canvas::check(cairo_surface_write_to_png_stream(canvas.surface(), append, &png));
  // The string is copied before the temporary handle frees GLib's buffer at the end of the
  // statement.
  return Handle<char, g_free>{g_base64_encode(png.data(), png.size())}.get();
}

}  // namespace

std::string emojiImage(const std::string& glyph, double size, double outline,
                       const std::string& ink) {
  if (size <= 0 || outline < 0) throw std::runtime_error("an emoji's size must be positive");
  // For size 62 and outline 5, scale is 0.5, radius is 10 bitmap pixels and side is 124 + 2 * (10
  // + 10) = 164. The image is then 82 wide and starts at -41.
  const double scale = size / kGlyphSize;
  const double radius = outline / scale;
  // The cast drops the radius's fraction, which the margin absorbs.
  const int side = kGlyphSize + 2 * (kMargin + static_cast<int>(radius));
  const Canvas plain = drawGlyph(glyph, side);
  const Canvas icon(side, side);
  // The outline goes first, so that the glyph covers its inner part.
  if (outline > 0) drawOutline(icon, plain, radius, ink);
  cairo_set_source_surface(icon.pen(), plain.surface(), 0, 0);
  cairo_paint(icon.pen());
  return fmt::format(
      R"(<image x="{0}" y="{0}" width="{1}" height="{1}" href="data:image/png;base64,{2}"/>)",
      -side * scale / 2, side * scale, toBase64Png(icon));
}

}  // namespace art
