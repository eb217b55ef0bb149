// Actions: things that happen to a node over time. They are values; running one runs a copy.
// Times are in seconds, angles in degrees clockwise, opacities from 0 to 255.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Texture.h"

namespace engine {

class Node;

// Thirty sixtieths of a second must make half a second, whatever the rounding.
inline constexpr double kTimeTolerance = 1e-9;

// What an action acts on. A callback may stop the very action that called it.
struct Target {
  Node& node;
  const bool& stopped;
};

// Advances by the time given. Once finished, it answers with the part of that time it did not use.
using Action = std::function<std::optional<double>(Target target, double seconds)>;

struct Animation {
  std::vector<SpriteFrame> frames;
  double secondsPerFrame = 0;

  // Cells of one picture.
  static Animation ofCells(const Texture* sheet, const std::vector<Rect>& cells,
                           double secondsPerFrame);
  static Animation ofPictures(const std::vector<std::string_view>& paths, double secondsPerFrame);
};

inline namespace actions {

// Moves that run together on one node add up.
Action moveBy(double seconds, Vec2 offset);
Action moveTo(double seconds, Vec2 destination);
Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 destination);

Action scaleTo(double seconds, double scale);
Action rotateBy(double seconds, double degrees);
// Takes the short way round.
Action rotateTo(double seconds, double degrees);

Action fadeTo(double seconds, double opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
// Hidden for the first half of each blink, shown for the second, and as before at the end.
Action blink(double seconds, int times);
Action show();
Action hide();

// For sprites only. The last frame stays.
Action animate(Animation animation);

Action delay(double seconds);
Action call(std::function<void()> callback);

Action sequence(std::vector<Action> steps);
// Runs its parts together and ends with the longest.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action repeatForever(Action action);

template <typename... More>
Action sequence(Action first, More... more) {
  return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <typename... More>
Action spawn(Action first, More... more) {
  return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}

}  // namespace actions
}  // namespace engine
