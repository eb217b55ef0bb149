// The actions, or the timers, that one node has going.
#pragma once

#include <list>
#include <string>
#include <string_view>

#include "engine/Action.h"

namespace engine {

// Anything may be started or stopped from inside a callback, the running action included.
class Timeline {
 public:
  void start(Action action, std::string_view name = {});
  void stop(std::string_view name);
  void stopAll();
  bool isRunning(std::string_view name) const;
  bool empty() const { return runs_.empty(); }

  // Admits what was started since the last time, so that whatever a callback starts waits for the
  // next frame, whichever node it is on.
  void admitNewRuns() { admitted_ = runs_.size(); }
  void advance(Node& node, double seconds);

 private:
  struct Run {
    Action action;
    std::string name;
    bool stopped = false;
  };

  std::list<Run> runs_;
  std::size_t admitted_ = 0;
};

}  // namespace engine
