/*
 * Steps one node's runs in the order they were started. Stopping only marks a run and advance()
 * alone erases, so a callback can stop anything without pulling the list from under the loop.
 */
#include "engine/Timeline.h"

#include <algorithm>

namespace engine {

void Timeline::start(Action action, std::string_view name) {
  runs_.push_back({std::move(action), std::string(name)});
}

void Timeline::stop(std::string_view name) {
  for (Run& run : runs_) run.stopped |= run.name == name;
}

void Timeline::stopAll() {
  for (Run& run : runs_) run.stopped = true;
}

bool Timeline::isRunning(std::string_view name) const {
  return std::ranges::any_of(runs_,
                             [&](const Run& run) { return !run.stopped && run.name == name; });
}

void Timeline::advance(Node& node, double seconds) {
  // New runs join at the back, beyond the admitted count.
  for (auto run = runs_.begin(); admitted_ > 0; --admitted_) {
    const bool over = run->stopped || run->action({node, run->stopped}, seconds);
    run = over ? runs_.erase(run) : std::next(run);
  }
}

}  // namespace engine
