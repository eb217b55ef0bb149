// What a frame looks like, as plain values that can be compared and handed to a painter.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Texture.h"

namespace engine {

enum class Align { Left, Centre, Right };

// A stroke along the glyphs' edge, behind them: half of its width shows.
struct Outline {
  Color color = kBlack;
  int width = 0;
};

struct Shadow {
  Color color;
  Vec2 offset;
  int blur = 0;
};

// Text is set in the system font, wrapped to its box and centred in it vertically. It shows no
// more than the lines that fit in the screen's height, nor more than its first 1024 characters,
// and an ellipsis ends a paragraph that is cut.
struct TextStyle {
  double size = 0;
  Size box;
  // When above 0, the text keeps to one line no wider than this: it is set smaller where it would
  // not fit at its size, and cut short with an ellipsis where even the smallest legible size is
  // too large.
  double fitWidth = 0;
  Align align = Align::Centre;
  Color color = kWhite;
  Outline outline;
  std::optional<Shadow> shadow;
};

// Never changed once made, so its address is enough to tell whether it needs laying out again.
struct TextBlock {
  std::string text;
  TextStyle style;
};

using Look = std::variant<SpriteFrame, std::shared_ptr<const TextBlock>, Color>;

// Fills the rectangle from the origin to `size`, as `transform` places it on screen.
struct DrawCommand {
  Look look;
  Size size;
  Transform transform;
  Rect clip;
  std::uint8_t opacity = 0;

  bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

// A piece of one of a transition's two scenes, and where on screen it goes. It is a fan of
// triangles round its first corner. Unless it is an upright rectangle, no triangle may be larger
// than an eighth of the screen: beyond that, SDL's software renderer overflows.
struct Patch {
  enum class Source { Outgoing, Incoming };

  struct Corner {
    Vec2 inScene;
    Vec2 onScreen;

    bool operator==(const Corner&) const = default;
  };

  Source source = Source::Outgoing;
  std::vector<Corner> corners;
  double opacity = 1;
  double brightness = 1;

  bool operator==(const Patch&) const = default;
};

// One moment of a transition: patches of the two scenes over a plain backdrop.
struct Collage {
  std::vector<Patch> patches;
  Color backdrop = kBlack;

  bool operator==(const Collage&) const = default;
};

struct Frame {
  Color clearColor;
  DrawList scene;
  // During a transition the screen shows the collage, and `scene` is the incoming scene.
  std::optional<Collage> collage;
  DrawList outgoing;
  // Pictures that the next screen is likely to show, decoded while this one stands still.
  std::vector<const Texture*> ahead;

  bool operator==(const Frame&) const = default;
};

}  // namespace engine
