/*
 * Sets a block of text with Pango, has cairo draw its glyphs as a mask of coverage, and derives
 * the outline and the shadow from that mask instead of drawing again. The masks of one block share
 * the size of the first, so an index means the same pixel in each of them and in the bitmap.
 * Shadow, outline and glyphs are then painted into the bitmap from the bottom up. Positions count
 * from the box's corner until drawGlyphs() subtracts the inked area's corner, which is returned as
 * the offset. The fonts load on another thread, and typeset() waits for them if need be.
 */
#include "engine/backend/Typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>

#include "engine/backend/Handle.h"

namespace engine::backend {
namespace {

using ContextHandle = Handle<PangoContext, g_object_unref>;
using LayoutHandle = Handle<PangoLayout, g_object_unref>;

constexpr const char* kFontFamily = "Noto Sans CJK JP,sans-serif";
// From one baseline to the next, in font sizes.
constexpr double kLineHeight = 1.2;
// How far below the middle of its line the baseline lies, in font sizes.
constexpr double kBaselineDrop = 0.38;

// How much of each pixel is covered, from 0 to 255.
struct Mask {
  int width;
  int height;
  std::vector<std::uint8_t> cover;

  // The width is rounded up to the stride cairo demands, so 61 columns become 64. A row therefore
  // has no padding beyond `width`, and the cover starts out blank.
  Mask(int columns, int rows)
      : width(cairo_format_stride_for_width(CAIRO_FORMAT_A8, columns)),
        height(rows),
        cover(static_cast<std::size_t>(width) * rows) {}
};

// Combines `from`, shifted by (dx, dy), into `into`. The masks' blank margins keep the shift from
// carrying ink round from one row to the next.
template <typename Combine>
void overlay(Mask& into, const Mask& from, int dx, int dy, Combine combine) {
  // Both masks must be of one size, as they are walked as flat runs. With a width of 64, (dx, dy)
  // = (-1, 1) is a shift of 63: index 1, in row 0, lands on index 64, the start of row 1.
  const std::ptrdiff_t shift = static_cast<std::ptrdiff_t>(dy) * from.width + dx;
  const std::ptrdiff_t count = std::ssize(from.cover) - std::abs(shift);
  std::uint8_t* const target = into.cover.data() + std::max<std::ptrdiff_t>(shift, 0);
  const std::uint8_t* const source = from.cover.data() + std::max<std::ptrdiff_t>(-shift, 0);
  for (std::ptrdiff_t i = 0; i < count; ++i) target[i] = combine(target[i], source[i]);
}

// Growing the finished mask by a disc costs a small part of what stroking the glyphs would.
Mask grown(const Mask& glyphs, double radius) {
  const auto reach = static_cast<int>(std::ceil(radius));
  Mask result = glyphs;
  // Without an outline the radius is 0, and the glyphs come back as they are.
  if (reach == 0) return result;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // Well inside the disc even a hairline's faint cover counts as solid.
      const double depth = std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 2.0);
      // A weight of 128 leaves cover as it is. With a radius of 2, the centre weighs 256 and
      // doubles faint cover, a pixel 2 away weighs 128, and one at (2, 1) weighs 97, which turns
      // 255 into 193.
      const auto weight = static_cast<std::uint16_t>(depth * 128);
      // Reads from the untouched glyphs, not from the result, or each step would grow what the
      // last one had grown.
      overlay(result, glyphs, dx, dy, [weight](std::uint8_t own, std::uint8_t near) {
        return std::max(own, static_cast<std::uint8_t>(std::min(near * weight >> 7, 255)));
      });
    }
  }
  return result;
}

// Blurs along the rows and then down the columns, which takes twice the number of taps in passes
// over the mask instead of its square.
Mask shadowOf(const Mask& shape, const Shadow& shadow) {
  const int taps = 2 * shadow.blur + 1;
  // The taps' shares add up to at most 255.
  const auto average = [taps](std::uint8_t sum, std::uint8_t near) {
    // With a blur of 3 there are 7 taps, and solid cover yields 36 from each, 252 in all, so the
    // sum cannot wrap round.
    return static_cast<std::uint8_t>(sum + near / taps);
  };
  Mask across(shape.width, shape.height);
  Mask result(shape.width, shape.height);
  for (int tap = -shadow.blur; tap <= shadow.blur; ++tap) {
    overlay(across, shape, static_cast<int>(shadow.offset.x) + tap, 0, average);
  }
  for (int tap = -shadow.blur; tap <= shadow.blur; ++tap) {
    overlay(result, across, 0, tap - static_cast<int>(shadow.offset.y), average);
  }
  return result;
}

void paintThrough(std::span<std::uint32_t> pixels, const Mask& mask, Color color) {
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t over = mask.cover[i];
    // Keeps the colour of invisible pixels, and keeps the division below from meeting a sum of
    // zero.
    if (over == 0) continue;
    // What still shows of the old pixel. Cover of 128 over an opaque pixel leaves 127, and the
    // colours mix 128 to 127; over an invisible one it leaves 0, and the new colour stays pure.
    const std::uint32_t under = alphaOf(pixels[i]) * (255 - over) / 255;
    const Color below = colorOf(pixels[i]);
    const auto mix = [&](std::uint8_t Color::*channel) {
      return static_cast<std::uint8_t>((color.*channel * over + below.*channel * under) /
                                       (over + under));
    };
    pixels[i] = pixelOf({mix(&Color::red), mix(&Color::green), mix(&Color::blue)}, over + under);
  }
}

LayoutHandle layOut(PangoContext* context, const TextBlock& block) {
  LayoutHandle layout(pango_layout_new(context));
  const Handle<PangoFontDescription, pango_font_description_free> font(
      pango_font_description_from_string(kFontFamily));
  // An absolute size is in pixels rather than points, so the display's resolution has no say in
  // it.
  pango_font_description_set_absolute_size(font.get(), block.style.size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_width(layout.get(), pango_units_from_double(block.style.box.width));
  // Breaks between words, and inside a word only if it does not fit on a line.
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);

  const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  // Pango may otherwise add a hyphen where it breaks a word.
  pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
  pango_layout_set_attributes(layout.get(), attributes.get());
  pango_layout_set_text(layout.get(), block.text.c_str(), -1);
  return layout;
}

// All in pixels from the box's top-left corner.
struct PlacedLine {
  // Borrowed from the layout, which must outlive it unchanged.
  PangoLayoutLine* line;
  Vec2 baseline;
  Rect ink;
};

// The lines are placed here, because the font's own line height is too tall for tight boxes.
std::vector<PlacedLine> placeLines(PangoLayout* layout, const TextStyle& style) {
  // Looked up by the numeric value of the style's alignment, so the order matters: 0.0 sets a line
  // flush left, 1.0 flush right.
  constexpr std::array kShareOfSlack{0.0, 0.5, 1.0};
  const int count = pango_layout_get_line_count(layout);
  std::vector<PlacedLine> lines;
  for (int i = 0; i < count; ++i) {
    PangoLayoutLine* const line = pango_layout_get_line_readonly(layout, i);
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_line_get_pixel_extents(line, &ink, &logical);
    // A blank line has nothing to draw, but still counts in `i` and `count` and so keeps its
    // space.
    if (ink.width == 0) continue;
    const double slack = style.box.width - logical.width;
    // Three lines of size 20 in a box 100 high have their baselines at -0.82, 0.38 and 1.58 sizes
    // from the middle, which rounds to 34, 58 and 82.
    const double fromMiddle = (i - (count - 1) / 2.0) * kLineHeight + kBaselineDrop;
    const Vec2 baseline{std::round(slack * kShareOfSlack.at(static_cast<std::size_t>(style.align))),
                        std::round(style.box.height / 2 + fromMiddle * style.size)};
    lines.push_back({line, baseline,
                     Rect{baseline.x + ink.x, baseline.y + ink.y, static_cast<double>(ink.width),
                          static_cast<double>(ink.height)}});
  }
  return lines;
}

// The ink of all lines, with room for the outline and the shadow.
Rect inkedArea(const std::vector<PlacedLine>& lines, const TextStyle& style) {
  Rect ink;
  for (const PlacedLine& line : lines) ink = ink.united(line.ink);
  // The outline reaches out by only half its width, so a width of 4 gives a margin of 6 for a
  // reach of 2. The rest stays blank, as overlay() needs.
  double margin = style.outline.width + 2;
  if (const auto& shadow = style.shadow) {
    // One margin serves both directions, hence the larger offset.
    margin += shadow->blur + std::max(std::abs(shadow->offset.x), std::abs(shadow->offset.y));
  }
  return ink.padded(margin);
}

Mask drawGlyphs(const std::vector<PlacedLine>& lines, const Rect& area) {
  Mask mask(static_cast<int>(area.width), static_cast<int>(area.height));
  // Cairo draws straight into the mask's memory, which must not move while the surface exists. The
  // last argument is the stride, equal to the width here.
  const Handle<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      mask.cover.data(), CAIRO_FORMAT_A8, mask.width, mask.height, mask.width));
  const Handle<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
  for (const PlacedLine& line : lines) {
    cairo_move_to(pen.get(), line.baseline.x - area.x, line.baseline.y - area.y);
    pango_cairo_show_layout_line(pen.get(), line.line);
  }
  cairo_surface_flush(surface.get());
  return mask;
}

ContextHandle loadFonts() {
  // A map of its own, because Pango's default one belongs to the calling thread, and this context
  // is handed to another. The context keeps the map alive.
  const Handle<PangoFontMap, g_object_unref> fontMap(pango_cairo_font_map_new());
  ContextHandle context(pango_font_map_create_context(fontMap.get()));
  pango_context_set_language(context.get(), pango_language_from_string("ja"));

  const Handle<cairo_font_options_t, cairo_font_options_destroy> options(
      cairo_font_options_create());
  // The mask has one value per pixel, with no room for subpixel colours.
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context.get(), options.get());

  // Pango opens a font only once it has text to set in it.
  const TextBlock sample{"0あ", {.size = 24, .box = kScreen}};
  // Measuring is enough to open the fonts. The temporary layout lives to the end of the statement,
  // so its lines stay valid meanwhile.
  placeLines(layOut(context.get(), sample).get(), sample.style);
  return context;
}

}  // namespace

struct Typesetter::Fonts {
  // Shared, because get() is called for every block. An exception from loading comes out of each
  // get(), and destroying the future waits for the thread to end.
  std::shared_future<ContextHandle> context = std::async(std::launch::async, loadFonts);
};

Typesetter::Typesetter() : fonts_(std::make_unique<Fonts>()) {}

// Defined here, where Fonts is a complete type.
Typesetter::~Typesetter() = default;

TypesetText Typesetter::typeset(const TextBlock& block) {
  const TextStyle& style = block.style;
  const LayoutHandle layout = layOut(fonts_->context.get().get(), block);
  const std::vector<PlacedLine> lines = placeLines(layout.get(), style);
  const Rect area = inkedArea(lines, style);
  const Mask glyphs = drawGlyphs(lines, area);
  // Half the width lies outside the glyphs' edge; the glyphs, painted last, cover what lies
  // within.
  const Mask shape = grown(glyphs, style.outline.width / 2.0);

  Bitmap bitmap(glyphs.width, glyphs.height);
  const std::span<std::uint32_t> pixels = bitmap.pixels();
  // Scaling mixes the invisible pixels into the edge, so they have the edge's colour.
  std::ranges::fill(pixels,
                    pixelOf(style.outline.width > 0 ? style.outline.color : style.color, 0));
  // Cast by the outlined shape, not by the bare glyphs.
  if (style.shadow) paintThrough(pixels, shadowOf(shape, *style.shadow), style.shadow->color);
  if (style.outline.width > 0) paintThrough(pixels, shape, style.outline.color);
  paintThrough(pixels, glyphs, style.color);
  return {std::move(bitmap), {area.x, area.y}};
}

}  // namespace engine::backend
