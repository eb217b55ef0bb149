/*
 * Draws an SVG document on a canvas of the given size, then encodes that canvas by the file's
 * extension. PNG is written straight from the cairo surface, while JPEG first needs the pixels
 * repacked as plain RGB bytes for GdkPixbuf. Failures in either library come out as exceptions.
 */
#include "art/tool/ImageFile.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <vector>

#include "art/tool/Canvas.h"

namespace art {
namespace {

Canvas render(const std::string& svg, int width, int height) {
  Handle<RsvgHandle, g_object_unref> document;
  orThrow([&](GError** error) {
    const auto* bytes = reinterpret_cast<const guint8*>(svg.data());
    document.reset(rsvg_handle_new_from_data(bytes, svg.size(), error));
  });
  Canvas canvas(width, height);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  orThrow([&](GError** error) {
    rsvg_handle_render_document(document.get(), canvas.pen(), &viewport, error);
  });
  // Cairo may still hold pending drawing, and toRgb reads the pixels directly from memory.
  cairo_surface_flush(canvas.surface());
  return canvas;
}

std::vector<guint8> toRgb(const Canvas& canvas, int pixelCount) {
  const auto* pixels =
      reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(canvas.surface()));
  std::vector<guint8> rgb;
  for (int at = 0; at < pixelCount; ++at) {
    // Each pixel is one 32-bit number with red above green above blue, so 0xFF336699 yields 0x33,
    // 0x66, 0x99. The top byte is dropped.
    for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<guint8>(pixels[at] >> shift));
  }
  return rgb;
}

void writeJpeg(const std::filesystem::path& file, const Canvas& canvas, int width, int height) {
  const std::vector<guint8> rgb = toRgb(canvas, width * height);
  // The pixbuf borrows the bytes without copying them, so rgb must outlive image. The rows are
  // packed, hence a stride of 3 * width.
  const Handle<GdkPixbuf, g_object_unref> image{gdk_pixbuf_new_from_data(
      rgb.data(), GDK_COLORSPACE_RGB, false, 8, width, height, 3 * width, nullptr, nullptr)};
  orThrow([&](GError** error) {
    gdk_pixbuf_save(image.get(), file.c_str(), "jpeg", error, "quality", "95", nullptr);
  });
}

}  // namespace

void writeImage(const std::filesystem::path& file, const std::string& svg, int width, int height) {
  const Canvas canvas = render(svg, width, height);
  if (file.extension() == ".jpg") return writeJpeg(file, canvas, width, height);
  if (file.extension() != ".png") throw std::runtime_error("a picture must be .png or .jpg");
  Canvas::check(cairo_surface_write_to_png(canvas.surface(), file.c_str()));
}

}  // namespace art
