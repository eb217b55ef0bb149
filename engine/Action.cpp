/*
 * Builds the actions as closures that carry their own progress from step to step. A call answers
 * with nothing while the action goes on, and with the unused part of the step once it ends;
 * sequences and loops pass that rest to what follows, so no time is lost between steps. Timed
 * changes go through `over`, and those that need the node's present state wait in `onStart` until
 * their first step. Since progress lives in the closure, only a copy made before the first step
 * starts from the beginning.
 */
#include "engine/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"

namespace engine {
namespace {

using Leftover = std::optional<double>;

// Calls `apply(node, progress)` on every step, with progress rising to exactly 1.
template <typename Apply>
Action over(double duration, Apply apply) {
  // A negative duration counts as 0, and a duration of 0 finishes on the first step, so the
  // division by it is not reached. With a duration of 0.5 and two steps of 0.3, progress is 0.6,
  // then 1, and 0.1 is left over.
  return [duration = std::max(duration, 0.0), apply, elapsed = 0.0](Target target,
                                                                    double seconds) mutable {
    elapsed += seconds;
    const bool finished = elapsed >= duration - kTimeTolerance;
    apply(target.node, finished ? 1.0 : elapsed / duration);
    // The tolerance can end the action a hair early, which would make the rest negative without
    // the clamp.
    return finished ? Leftover(std::max(elapsed - duration, 0.0)) : std::nullopt;
  };
}

// For actions that depend on the state in which they find the node.
template <typename Make>
Action onStart(Make make) {
  // Building on the first step lets an action late in a sequence see what the earlier ones did. In
  // a loop, every round copies the unstarted action and so reads the node afresh.
  return [make, started = Action()](Target target, double seconds) mutable {
    if (!started) started = make(target.node);
    return started(target, seconds);
  };
}

// Adds only each step's own displacement, which leaves room for other moves on the same node.
template <typename Path>
Action moveAlong(double seconds, Path offsetAt) {
  // `moved` is the offset applied so far. For an offset of 10, progress 0.25 adds 2.5 and progress
  // 0.6 then adds 3.5.
  return over(seconds, [offsetAt, moved = Vec2()](Node& node, double progress) mutable {
    const Vec2 offset = offsetAt(progress);
    node.setPosition(node.position() + (offset - moved));
    moved = offset;
  });
}

Action turn(double seconds, double from, double to) {
  return over(seconds, [=](Node& node, double progress) {
    node.setRotation(std::lerp(from, to, progress));
  });
}

// Which of `slices` equal parts of the whole `progress` lies in.
double sliceAt(double progress, double slices) {
  // The tolerance lifts a product that rounding left just below a whole number, such as
  // 28.999999999999996, into the slice it belongs to. Progress 1 gives `slices` itself, one past
  // the last index, which callers must handle.
  return std::floor(progress * slices + kTimeTolerance);
}

// Without a count it never ends.
Action loop(Action action, std::optional<int> times) {
  // `fresh` is never run, only copied into `round`, so each round starts clean. A count of 0 or
  // less ends at once and hands back the whole step.
  return [fresh = std::move(action), times, round = Action()](Target target,
                                                              double seconds) mutable -> Leftover {
    while (!times || *times > 0) {
      // Must be noted before `round` is filled: only a round that both began and ended in this
      // step can show that rounds take no time.
      const bool wholeRound = !round;
      if (wholeRound) round = fresh;
      const Leftover left = round(target, seconds);
      if (!left || target.stopped) return std::nullopt;
      round = nullptr;
      if (times) --*times;
      // An endless loop of rounds that take no time runs one round a frame.
      if (!times && wholeRound && *left == seconds) return std::nullopt;
      // One step may span several rounds: 0.5 seconds over rounds of 0.2 runs two and starts a
      // third with 0.1.
      seconds = *left;
    }
    return seconds;
  };
}

}  // namespace

Animation Animation::ofCells(const Texture* sheet, const std::vector<Rect>& cells,
                             double secondsPerFrame) {
  Animation animation{.secondsPerFrame = secondsPerFrame};
  for (const Rect& cell : cells) animation.frames.push_back({sheet, cell});
  return animation;
}

Animation Animation::ofPictures(const std::vector<std::string_view>& paths,
                                double secondsPerFrame) {
  Animation animation{.secondsPerFrame = secondsPerFrame};
  for (const std::string_view path : paths) animation.frames.push_back(SpriteFrame::whole(path));
  return animation;
}

inline namespace actions {

Action moveBy(double seconds, Vec2 offset) {
  return moveAlong(seconds, [offset](double progress) { return offset * progress; });
}

Action moveTo(double seconds, Vec2 destination) {
  // The offset is fixed at the start, so other moves still add to it. From (10, 0) to (30, 0),
  // with a move by (0, 5) alongside, the node ends at (30, 5).
  return onStart([=](const Node& node) { return moveBy(seconds, destination - node.position()); });
}

Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 destination) {
  // A cubic Bézier curve written relative to its start, whose own term therefore drops out. At t =
  // 0.5 the weights are 0.375, 0.375 and 0.125; at 1 only the destination counts.
  return onStart([=](const Node& node) {
    return moveAlong(seconds, [=, start = node.position()](double t) {
      const double rest = 1 - t;
      return (control1 - start) * (3 * rest * rest * t) + (control2 - start) * (3 * rest * t * t) +
             (destination - start) * (t * t * t);
    });
  });
}

Action scaleTo(double seconds, double scale) {
  return onStart([=](const Node& start) {
    return over(seconds, [scale, from = start.scale()](Node& node, double progress) {
      node.setScale({std::lerp(from.x, scale, progress), std::lerp(from.y, scale, progress)});
    });
  });
}

Action rotateBy(double seconds, double degrees) {
  return onStart(
      [=](const Node& node) { return turn(seconds, node.rotation(), node.rotation() + degrees); });
}

Action rotateTo(double seconds, double degrees) {
  return onStart([=](const Node& node) {
    // The remainder lies between -180 and 180, so the start is replaced by an equal angle at most
    // half a turn away. From 350 to 10 the remainder of -340 is 20, and the node turns from -10 to
    // 10.
    return turn(seconds, degrees - std::remainder(degrees - node.rotation(), 360), degrees);
  });
}

Action fadeTo(double seconds, double opacity) {
  return onStart([=](const Node& start) {
    return over(seconds, [opacity, from = start.opacity()](Node& node, double progress) {
      node.setOpacity(std::lerp(from, opacity, progress));
    });
  });
}

Action fadeIn(double seconds) { return fadeTo(seconds, kOpaque); }

Action fadeOut(double seconds) { return fadeTo(seconds, 0); }

Action blink(double seconds, int times) {
  return onStart([=](const Node& start) {
    // Even slices hide and odd ones show. With two blinks there are four slices: progress 0.3
    // falls in slice 1, shown, and 0.5 in slice 2, hidden.
    return over(seconds, [times, before = start.visible()](Node& node, double progress) {
      const bool blinking = progress < 1 && times > 0;
      node.setVisible(blinking ? std::fmod(sliceAt(progress, 2.0 * times), 2) == 1 : before);
    });
  });
}

Action show() {
  // A duration of 0 applies the change on the first step and passes the whole step on.
  return over(0, [](Node& node, double /*progress*/) { node.setVisible(true); });
}

Action hide() {
  return over(0, [](Node& node, double /*progress*/) { node.setVisible(false); });
}

Action animate(Animation animation) {
  const auto count = static_cast<double>(animation.frames.size());
  // Shared, because every round of a loop copies the action.
  auto frames = std::make_shared<const std::vector<SpriteFrame>>(std::move(animation.frames));
  // Without frames, the count and duration are 0 and `due` becomes -1, which equals the initial
  // `shown`, so `at` is not reached.
  return over(count * animation.secondsPerFrame,
              [frames, count, shown = -1.0](Node& node, double progress) mutable {
                // At progress 1 the slice equals the count, and the clamp keeps the last frame.
                const double due = std::min(sliceAt(progress, count), count - 1);
                if (due == shown) return;
                shown = due;
                // The cast throws `std::bad_cast` if the node is not a sprite.
                dynamic_cast<Sprite&>(node).setFrame(frames->at(static_cast<std::size_t>(due)));
              });
}

Action delay(double seconds) {
  return over(seconds, [](Node& /*node*/, double /*progress*/) {});
}

Action call(std::function<void()> callback) {
  return [callback = std::move(callback)](Target /*target*/, double seconds) {
    callback();
    return Leftover(seconds);
  };
}

Action sequence(std::vector<Action> steps) {
  // `next` survives between steps, so finished steps are not run again. With delays of 0.1 and
  // 0.2, a step of 0.15 gives the second delay 0.05.
  return [steps = std::move(steps), next = std::size_t{0}](Target target,
                                                           double seconds) mutable -> Leftover {
    for (; next < steps.size(); ++next) {
      const Leftover left = steps[next](target, seconds);
      // A callback in the step may have stopped this action, and then the later steps must not
      // run.
      if (!left || target.stopped) return std::nullopt;
      seconds = *left;
    }
    return seconds;
  };
}

Action spawn(std::vector<Action> parts) {
  return [parts = std::move(parts)](Target target, double seconds) mutable -> Leftover {
    double leastLeft = seconds;
    for (Action& part : parts) {
      const Leftover left = part(target, seconds);
      if (target.stopped) return std::nullopt;
      if (!left) continue;
      // The part that ends last leaves the least time: if two parts leave 0.08 and 0.03, the whole
      // leaves 0.03.
      leastLeft = std::min(leastLeft, *left);
      part = nullptr;
    }
    // Finished parts are only emptied in the loop and erased here, because erasing there would
    // invalidate the iteration.
    std::erase(parts, nullptr);
    return parts.empty() ? Leftover(leastLeft) : std::nullopt;
  };
}

Action repeat(Action action, int times) { return loop(std::move(action), times); }

Action repeatForever(Action action) { return loop(std::move(action), std::nullopt); }

}  // namespace actions
}  // namespace engine
