/*
 * Turns a transition's number and its progress into a collage of patches cut from the outgoing and
 * the incoming scene. transitionCollage() picks an Effect from a table, and the effects are built
 * from piece(), which puts a rectangle of a scene where it already is, and warped(), which then
 * shifts only its place on the screen. Later patches cover earlier ones, so the order in each list
 * matters. No effect remembers anything between calls: a collage depends on its kind and progress
 * alone.
 */
#include "engine/Transition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace engine {
namespace {

using enum Patch::Source;
using Effect = std::function<Collage(double progress)>;
using std::numbers::pi;

constexpr double kWidth = kScreen.width;
constexpr double kHeight = kScreen.height;
constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};
constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};
constexpr Vec2 kUpLeft{-1, 1};
constexpr Vec2 kDownRight{1, -1};
constexpr Vec2 kUpRight{1, 1};
constexpr Vec2 kDownLeft{-1, -1};

constexpr int kColumns = 16;
constexpr int kRows = 9;

double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// The part of `progress` that falls between `from` and `to`, itself from 0 to 1.
double phase(double progress, double from, double to) {
  // With 0.5 and 1 as bounds, a progress of 0.75 gives 0.5, and anything up to 0.5 gives 0. The
  // bounds must differ, as their distance is the divisor.
  return std::clamp((progress - from) / (to - from), 0.0, 1.0);
}

Vec2 screens(Vec2 direction) { return {direction.x * kWidth, direction.y * kHeight}; }

Rect shrunk(const Rect& rect, double scale) {
  // Steps back from the centre by half the scaled size, so the middle of the rectangle stays where
  // it was.
  const Vec2 corner = rect.centre() - rect.size().centre() * scale;
  return {corner.x, corner.y, rect.width * scale, rect.height * scale};
}

Patch piece(Patch::Source source, const Rect& rect = Rect::of(kScreen)) {
  Patch patch{.source = source};
  // The corners go round the outline, not in rows. Each starts with the same point twice: once in
  // the scene's picture and once on the screen.
  for (const Vec2 side : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    const Vec2 corner{rect.x + side.x * rect.width, rect.y + side.y * rect.height};
    patch.corners.push_back({corner, corner});
  }
  return patch;
}

template <typename Map>
Patch warped(Patch patch, Map map) {
  for (Patch::Corner& corner : patch.corners) corner.onScreen = map(corner.onScreen);
  return patch;
}

Patch moved(Patch patch, Vec2 offset) {
  return warped(std::move(patch), [offset](Vec2 point) { return point + offset; });
}

Patch zoomed(Patch::Source source, double scale, Vec2 pivot = kScreenCentre) {
  return warped(piece(source), [=](Vec2 point) { return pivot + (point - pivot) * scale; });
}

Patch faded(Patch::Source source, double opacity) {
  Patch patch = piece(source);
  patch.opacity = opacity;
  return patch;
}

std::vector<Rect> grid(int columns, int rows) {
  const Size cell{kWidth / columns, kHeight / rows};
  std::vector<Rect> cells;
  // Row by row from y = 0, each from left to right. turnPage(), switchTilesOff() and split()
  // depend on this order.
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      cells.push_back({column * cell.width, row * cell.height, cell.width, cell.height});
    }
  }
  return cells;
}

// In tiles, because patches that are not upright must be small, and have no perspective.
template <typename Map>
Collage warpedScene(Patch::Source source, Map map) {
  Collage collage;
  for (const Rect& tile : grid(kColumns, kRows))
    collage.patches.push_back(warped(piece(source, tile), map));
  return collage;
}

Collage jumpZoom(double progress) {
  const bool leaving = progress < 0.5;
  // Rises from 0 to 1 while the outgoing scene leaves, and falls back to 0 while the incoming one
  // arrives, so the second half mirrors the first.
  const double away = leaving ? 2 * progress : 2 - 2 * progress;
  const double jump = phase(away, 0.5, 1);
  // The scene has shrunk to half size before it jumps. Three quarters of a width then take it just
  // out of sight: its centre ends a quarter of a width beyond the edge, which is half its own
  // width. The sine's absolute value makes two hops of each crossing.
  const Vec2 offset{(leaving ? -kWidth : kWidth) * jump * 0.75,
                    std::abs(std::sin(2 * pi * jump)) * kHeight / 4};
  return {{moved(zoomed(leaving ? Outgoing : Incoming, 1 - phase(away, 0, 0.5) / 2), offset)}};
}

// A hand sweeps round from twelve o'clock; `sense` is 1 for clockwise.
Effect radialWipe(double sense) {
  return [sense](double progress) {
    // The angle from twelve o'clock at which the hand points into the top right corner. The
    // screen's corners have to be stops of their own, or the fan's straight outline would cut them
    // off.
    const double corner = std::atan2(kWidth, kHeight);
    const double swept = 2 * pi * progress;
    Patch fan{.source = Incoming, .corners = {{kScreenCentre, kScreenCentre}}};
    for (const double stop :
         {0.0, corner, pi / 2, pi - corner, pi, pi + corner, 3 * pi / 2, 2 * pi - corner, 2 * pi}) {
      const Vec2 hand{sense * std::sin(std::min(stop, swept)), std::cos(std::min(stop, swept))};
      // The distance from the centre to the screen's edge along the hand. Pointing straight right,
      // it is 0.5 / (1 / kWidth), half the width.
      const double reach = 0.5 / std::max(std::abs(hand.x) / kWidth, std::abs(hand.y) / kHeight);
      const Vec2 edge = kScreenCentre + hand * reach;
      fan.corners.push_back({edge, edge});
      // The first stop at or past the hand has been pulled back to the hand itself, and closes the
      // fan. At progress 0 that leaves the centre and a single edge point, which cover nothing.
      if (stop >= swept) break;
    }
    return Collage{{piece(Outgoing), fan}};
  };
}

Collage horizontalWipe(double progress) {
  return {{piece(Outgoing), piece(Incoming, {0, 0, kWidth * progress, kHeight})}};
}

Collage verticalWipe(double progress) {
  // What is left of the outgoing scene stands on the bottom edge, so the incoming one appears from
  // the top down.
  return {{piece(Incoming), piece(Outgoing, {0, 0, kWidth, kHeight * (1 - progress)})}};
}

Collage growingWipe(double progress) {
  return {{piece(Outgoing), piece(Incoming, shrunk(Rect::of(kScreen), progress))}};
}

Collage shrinkingWipe(double progress) {
  return {{piece(Incoming), piece(Outgoing, shrunk(Rect::of(kScreen), 1 - progress))}};
}

// The outgoing scene stays opaque underneath, so the background cannot shine through halfway.
Collage crossFade(double progress) { return {{piece(Outgoing), faded(Incoming, progress)}}; }

// The page rolls over a cylinder that travels from its right edge to its left.
Collage turnPage(Patch::Source page, Patch::Source beneath, double turned) {
  constexpr double kRadius = 80;
  constexpr int kStrips = 80;
  // Ends one radius beyond the left edge, because the cylinder bulges that far to the right of the
  // fold. At 1 the page is therefore quite gone.
  const double fold = std::lerp(kWidth, -kRadius, turned);
  const auto roll = [fold](Vec2 point) {
    const double past = point.x - fold;
    if (past <= 0) return point;
    // Half the cylinder's girth is pi * 80, about 251. A point 126 past the fold is on the bulge,
    // 80 to its right; one 331 past it has come round and lies 80 to its left, over the flat part
    // of the page.
    const bool lyingBack = past > pi * kRadius;
    return Vec2{fold + (lyingBack ? pi * kRadius - past : kRadius * std::sin(past / kRadius)),
                point.y};
  };
  Collage collage{{piece(beneath)}};
  // The strips run from left to right, so those that have rolled over are painted on top of the
  // flat ones they cover.
  for (const Rect& strip : grid(kStrips, 1)) {
    Patch patch = warped(piece(page, strip), roll);
    const double angle = std::clamp((strip.centre().x - fold) / kRadius, 0.0, pi);
    // Darkest near the bulge: 1 - 0.3 - 0.125 = 0.575 at a quarter turn, against 0.75 on the back
    // of the page.
    patch.brightness = 1 - 0.3 * std::sin(angle) - 0.25 * angle / pi;
    collage.patches.push_back(patch);
  }
  return collage;
}

Collage pageForwards(double progress) { return turnPage(Outgoing, Incoming, progress); }

// The same roll run in reverse: the incoming page unrolls over the outgoing one.
Collage pageBackwards(double progress) { return turnPage(Incoming, Outgoing, 1 - progress); }

// A front crosses the screen towards `direction`, and the tiles it passes dwindle away.
Effect fadeTiles(Vec2 direction) {
  return [direction](double progress) {
    constexpr double kFrontDepth = 0.3;
    // The screen's extent along the direction, diagonals included, which brings `along` to the
    // range from 0 to 1.
    const double span = std::abs(direction.x) * kWidth + std::abs(direction.y) * kHeight;
    Collage collage{{piece(Incoming)}};
    for (const Rect& tile : grid(kColumns, kRows)) {
      const double along = dot(tile.centre() - kScreenCentre, direction) / span + 0.5;
      // Leaves the last tile enough time to finish at 1. A tile in the middle starts at 0.35, is
      // half its size at 0.5 and is gone at 0.65.
      const double start = along * (1 - kFrontDepth);
      const double left = 1 - phase(progress, start, start + kFrontDepth);
      collage.patches.push_back(piece(Outgoing, shrunk(tile, left)));
    }
    return collage;
  };
}

Collage switchTilesOff(double progress) {
  // Scrambled by a formula, which leaves the game's random numbers alone. As 149 is a prime that
  // leaves 2 when divided by 3, every tile gets a different turn.
  constexpr int kTurns = 149;
  Collage collage{{piece(Incoming)}};
  int index = 0;
  for (const Rect& tile : grid(kColumns, kRows)) {
    // Different turns also need fewer tiles than kTurns, and 16 * 9 = 144 are. The first tile has
    // turn 57 and goes once progress passes 57 / 149, about 0.38.
    const int turn = (index * index * index + 57) % kTurns;
    if (turn >= progress * kTurns) collage.patches.push_back(piece(Outgoing, tile));
    ++index;
  }
  return collage;
}

// Odd strips leave towards `direction`, even ones the other way.
Effect split(int columns, int rows, Vec2 direction) {
  return [=](double progress) {
    Collage collage{{piece(Incoming)}};
    Vec2 offset = screens(direction) * progress;
    for (const Rect& strip : grid(columns, rows)) {
      collage.patches.push_back(moved(piece(Outgoing, strip), offset));
      offset = offset * -1;
    }
    return collage;
  };
}

Effect fadeThrough(Color color) {
  return [color](double progress) {
    // At 0.25 the outgoing scene is half faded. At 0.5 the opacity is 0 and only the colour shows,
    // which hides the change of scene.
    return Collage{{faded(progress < 0.5 ? Outgoing : Incoming, std::abs(1 - 2 * progress))},
                   color};
  };
}

// The screen turns over like a card, with the half towards `nearSide` passing by the viewer.
Effect flip(Vec2 nearSide, double smallestScale = 1) {
  return [=](double progress) {
    constexpr double kViewerDistance = 1800;
    // Brought to length 1, since the diagonal directions are longer and would distort the
    // projection.
    const Vec2 across = nearSide * (1 / std::hypot(nearSide.x, nearSide.y));
    const bool leaving = progress < 0.5;
    // Runs from 0 to a quarter turn, then from minus a quarter turn back to 0. The scenes change
    // places when edge-on, and the incoming one is never seen mirrored.
    const double angle = pi * (leaving ? progress : progress - 1);
    const double scale = std::lerp(smallestScale, 1, std::abs(1 - 2 * progress));
    const auto project = [&](Vec2 point) {
      const Vec2 offset = (point - kScreenCentre) * scale;
      const double arm = dot(offset, across);
      // At a quarter turn a point 600 from the axis on the near side is magnified 1800 / (1800 -
      // 600) = 1.5 times.
      const double perspective = kViewerDistance / (kViewerDistance - arm * std::sin(angle));
      // Only the part of the offset across the axis shrinks with the cosine; the part along the
      // axis keeps its length.
      return kScreenCentre + (offset + across * (arm * (std::cos(angle) - 1))) * perspective;
    };
    return warpedScene(leaving ? Outgoing : Incoming, project);
  };
}

Effect zoomFlip(Vec2 nearSide) { return flip(nearSide, 0.5); }

Collage shrinkGrow(double progress) {
  return {{zoomed(Outgoing, 1 - progress, {kWidth / 3, kHeight / 2}),
           zoomed(Incoming, progress, {kWidth * 2 / 3, kHeight / 2})}};
}

Collage rotoZoom(double progress) {
  // Reaches 0 halfway, where the scenes change places unseen. By the end the spin has made four
  // whole turns, so the incoming scene stands upright.
  const double scale = std::abs(1 - 2 * progress);
  const Transform spin =
      Transform::placing(kScreenCentre, kScreenCentre, {scale, scale}, 4 * 360 * progress);
  return warpedScene(progress < 0.5 ? Outgoing : Incoming,
                     [&](Vec2 point) { return spin.apply(point); });
}

Effect comeIn(Vec2 side, bool pushing) {
  return [=](double progress) {
    // When pushing, both scenes move by the same amount and their edges stay together. With kLeft
    // at 0.25, the outgoing scene is a quarter of a width to the right, and the incoming one three
    // quarters to the left.
    return Collage{{moved(piece(Outgoing), screens(side) * (pushing ? -progress : 0)),
                    moved(piece(Incoming), screens(side) * (1 - progress))}};
  };
}

Effect moveIn(Vec2 side) { return comeIn(side, false); }

Effect slideIn(Vec2 side) { return comeIn(side, true); }

}  // namespace

// The table is built on the first call. Its order is the numbering, so an effect put in the middle
// would renumber those after it. A kind outside 0 to 40 makes at() throw std::out_of_range.
Collage transitionCollage(int kind, double progress) {
  // clang-format off
  static const std::array<Effect, Transition::kKinds> kEffects{
      /*  0 */ jumpZoom,
      /*  1 */ radialWipe(-1), radialWipe(1),
      /*  3 */ horizontalWipe, verticalWipe, growingWipe, shrinkingWipe,
      /*  7 */ crossFade,
      /*  8 */ pageForwards, pageBackwards,
      /* 10 */ fadeTiles(kUpRight), fadeTiles(kDownLeft), fadeTiles(kUp), fadeTiles(kDown),
      /* 14 */ switchTilesOff,
      /* 15 */ split(1, 3, kLeft), split(3, 1, kUp),
      /* 17 */ fadeThrough(kBlack), fadeThrough(kWhite),
      /* 19 */ flip(kLeft), flip(kRight), flip(kUp), flip(kDown), flip(kUpLeft), flip(kDownRight),
      /* 25 */ zoomFlip(kLeft), zoomFlip(kRight), zoomFlip(kUp), zoomFlip(kDown),
      /* 29 */ zoomFlip(kUpLeft), zoomFlip(kDownRight),
      /* 31 */ shrinkGrow, rotoZoom,
      /* 33 */ moveIn(kLeft), moveIn(kRight), moveIn(kUp), moveIn(kDown),
      /* 37 */ slideIn(kLeft), slideIn(kRight), slideIn(kUp), slideIn(kDown),
  };
  // clang-format on
  return kEffects.at(kind)(progress);
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the table keeps its functions for good.

}  // namespace engine
