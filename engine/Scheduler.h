// Gives time to the few nodes that have timers or actions, without walking the whole scene.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class Node;

class Scheduler {
 public:
  // The node is dropped again once it has nothing going or has left the running scene.
  void add(Node& node);
  // All timers first, then all actions.
  void advance(double seconds);

 private:
  std::vector<std::shared_ptr<Node>> nodes_;
};

}  // namespace engine
